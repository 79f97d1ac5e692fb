#pragma once

#include "foundation/data/AccountStatus.h"
#include "server/wire/records/base/MpoBase.h"

namespace Velloran::Api::Shared::User {

/// An account. It is the reply to a deletion request, and part of the reply to a login.
struct UserMpo : Kitebase::Api::Shared::Base::MpoBase {
    using MpoBase::MpoBase;

    int id = 0;
    /// The private id, which is all that it takes to act as the account.
    std::string generate_id;
    std::string public_id;
    bool debug = false;
    std::string name;
    AccountStatus account_status = AccountStatus::Normal;
    bool delete_request = false;

    static constexpr std::tuple Keys{&UserMpo::baseParam, MessagePack::Secret{&UserMpo::generate_id},
                                     &UserMpo::public_id, &UserMpo::debug,
                                     &UserMpo::name,      &UserMpo::account_status};
};

} // namespace Velloran::Api::Shared::User
