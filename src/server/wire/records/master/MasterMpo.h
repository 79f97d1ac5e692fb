/*
 * Gathers the lists of master rows into one record, under the reply header that `MpoBase`
 * supplies.
 */
#pragma once

#include "server/wire/records/base/MpoBase.h"
#include "server/wire/records/master/AdInfoMpo.h"
#include "server/wire/records/master/GeneralMpo.h"
#include "server/wire/records/master/LegalMpo.h"
#include "server/wire/records/master/ReviewMpo.h"

namespace Kitebase::Api::Shared::Master {

/// Everything that the server may tune.
struct MasterMpo : Base::MpoBase {
    using MpoBase::MpoBase;

    MessagePack::List<ReviewMpo> reviewMpoes;
    MessagePack::List<AdInfoMpo> adinfoMpoes;
    MessagePack::List<GeneralMpo> generalMpoes;
    MessagePack::List<LegalMpo> legalMpoes;

    // This `Keys` hides the one in `MpoBase`, so the inherited `baseParam` must be listed again,
    // and first, to stay element 0.
    static constexpr std::tuple Keys{&MasterMpo::baseParam, &MasterMpo::reviewMpoes, &MasterMpo::adinfoMpoes,
                                     &MasterMpo::generalMpoes, &MasterMpo::legalMpoes};
};

} // namespace Kitebase::Api::Shared::Master
