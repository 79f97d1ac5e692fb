#pragma once

#include "localserver/areas/Request.h"

namespace localserver {

struct Account {
    /// The account that the request's `generate_id` names. Refuses an unknown one, and one that is deleted.
    static Account Of(const Request& request);
    /// The same, but it also finds a deleted account, of which only the ids are left.
    static Account OfEvenIfDeleted(const Request& request);
    static Account Find(Database& database, const std::string& generateId);

    std::int64_t id = 0;
    UserMpo user;
    /// The name of the system language at the last login.
    std::string language;
    engine::DateTime createdAt;
};

} // namespace localserver
