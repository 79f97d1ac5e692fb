#pragma once

#include "server/wire/records/base/MpoBase.h"
#include "server/wire/records/present/PresentMpo.h"

namespace Velloran::Api::Shared::Present {

/// The reply to each of the present calls.
struct PresentsMpo : Kitebase::Api::Shared::Base::MpoBase {
    using MpoBase::MpoBase;

    MessagePack::List<PresentMpo> presents;

    static constexpr std::tuple Keys{&PresentsMpo::baseParam, &PresentsMpo::presents};
};

} // namespace Velloran::Api::Shared::Present
