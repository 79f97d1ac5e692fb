/*
 * Defines the record of an account takeover.
 */
#pragma once

#include "server/wire/records/Record.h"
#include "server/wire/records/user/ITakeoverData.h"

namespace Kitebase::Api::Shared::Takeover {

struct TakeoverMpo {
    std::string takeover_id;
    std::string password;
    int status = 0;
    int user_id = 0;

    // `user_id` is not listed, so it never travels: a decoded record keeps 0 there until other
    // code sets it.
    static constexpr std::tuple Keys{&TakeoverMpo::takeover_id, MessagePack::Secret{&TakeoverMpo::password},
                                     &TakeoverMpo::status};
};

static_assert(ITakeoverData<TakeoverMpo>);

} // namespace Kitebase::Api::Shared::Takeover
