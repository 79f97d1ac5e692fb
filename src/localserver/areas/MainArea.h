#pragma once

// Registration, login, the profile and deletion.

#include "localserver/areas/Request.h"

namespace localserver::MainArea {

MainMpo Register(const Request& request);
MainMpo Login(const Request& request);
void UpdateUser(const Request& request);
/// Asking again does not put the deletion off.
UserMpo DeleteAccountRequest(const Request& request);

/// Erases the accounts whose waiting time is over. Only their ids stay, so that a login can say what happened.
void DeleteDueAccounts(Database& database, engine::DateTime now);

} // namespace localserver::MainArea
