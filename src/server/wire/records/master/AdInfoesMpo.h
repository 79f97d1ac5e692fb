#pragma once

#include "server/wire/records/master/AdInfoMpo.h"

namespace Kitebase::Ad {

/// The ad mix in force, in the form in which it is cached.
struct AdInfoesMpo {
    MessagePack::List<Api::Shared::Master::AdInfoMpo> AdInfoes;

    static constexpr std::tuple Keys{&AdInfoesMpo::AdInfoes};
};

} // namespace Kitebase::Ad
