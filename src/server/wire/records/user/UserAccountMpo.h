#pragma once

#include "server/wire/records/Record.h"

namespace Kitebase::Api::Shared::User {

/// The two ids of an account.
struct UserAccountMpo {
    int id = 0;
    std::string generate_id;
    std::string public_id;

    static constexpr std::tuple Keys{MessagePack::Secret{&UserAccountMpo::generate_id}, &UserAccountMpo::public_id};
};

} // namespace Kitebase::Api::Shared::User
