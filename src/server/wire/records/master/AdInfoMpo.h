#pragma once

#include "server/wire/records/Record.h"

namespace Kitebase::Api::Shared::Master {

/// One row of the ad mix.
struct AdInfoMpo {
    /// An `AdSpot` value.
    int spot = 0;
    /// The ad network that this row chooses.
    int publisher = 0;
    int percent = 0;
    /// The least seconds since the last interstitial; 0 for no minimum.
    int span = 0;
    std::string app_ver;
    std::string language;

    static constexpr std::tuple Keys{&AdInfoMpo::spot, &AdInfoMpo::publisher, &AdInfoMpo::percent, &AdInfoMpo::span};
};

} // namespace Kitebase::Api::Shared::Master
