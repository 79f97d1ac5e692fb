/*
 * Joins an account and the tuning values in one reply. Both parts are `MpoBase` records too, so
 * each has a header besides the outer one.
 */
#pragma once

#include "server/wire/records/base/MpoBase.h"
#include "server/wire/records/master/MasterMpo.h"
#include "server/wire/records/user/UserMpo.h"

namespace Velloran::Api::Shared::Main {

/// The reply to a registration or a login.
struct MainMpo : Kitebase::Api::Shared::Base::MpoBase {
    using MpoBase::MpoBase;

    std::optional<User::UserMpo> userMpo;
    std::optional<Kitebase::Api::Shared::Master::MasterMpo> masterMpo;

    static constexpr std::tuple Keys{&MainMpo::baseParam, &MainMpo::userMpo, &MainMpo::masterMpo};
};

} // namespace Velloran::Api::Shared::Main
