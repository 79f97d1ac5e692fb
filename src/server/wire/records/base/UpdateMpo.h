#pragma once

#include "server/wire/records/base/MpoBase.h"

namespace Kitebase::Api::Shared::Base {

/// One rule of the update prompt: the app versions that it applies to, and the version that the store offers.
struct UpdateMpo : MpoBase {
    using MpoBase::MpoBase;

    std::string store_ver;
    std::string max_ver;
    std::string min_ver;
    bool force = false;

    static constexpr std::tuple Keys{&UpdateMpo::baseParam, &UpdateMpo::store_ver, &UpdateMpo::max_ver,
                                     &UpdateMpo::min_ver, &UpdateMpo::force};
};

} // namespace Kitebase::Api::Shared::Base
