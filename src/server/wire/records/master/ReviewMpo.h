#pragma once

#include "server/wire/records/Record.h"

namespace Kitebase::Api::Shared::Master {

/// A row of the review prompt's master, which the game keeps and does not read.
struct ReviewMpo {
    int id = 0;
    int spot = 0;
    int count = 0;
    int rejudge_count = 0;
    std::string custom;

    static constexpr std::tuple Keys{&ReviewMpo::spot, &ReviewMpo::count, &ReviewMpo::rejudge_count,
                                     &ReviewMpo::custom};
};

} // namespace Kitebase::Api::Shared::Master
