#pragma once

#include "server/wire/records/Record.h"

namespace Kitebase::Api::Shared::Master {

/// A version of the terms, which the game keeps and does not read.
struct LegalMpo {
    int id = 0;
    int version = 0;
    std::string terms;
    std::string policy;

    static constexpr std::tuple Keys{&LegalMpo::version, &LegalMpo::terms, &LegalMpo::policy};
};

} // namespace Kitebase::Api::Shared::Master
