/*
 * Turns the `generate_id` of a request's form into an account read from the database, or ends the
 * request with a Forbidden refusal. `Of` adds the check for deletion to `OfEvenIfDeleted`, which
 * leaves the query to `Find`. Nothing is cached, so a caller that changes the row must change its
 * own copy too.
 */
#include "localserver/areas/Account.h"

#include "localserver/Refusal.h"

namespace localserver {

Account Account::Of(const Request& request) {
    Account account = OfEvenIfDeleted(request);
    if (account.user.account_status == AccountStatus::Deleted) {
        throw Refusal(Status::Forbidden, "The account has been deleted.");
    }
    return account;
}

Account Account::OfEvenIfDeleted(const Request& request) {
    return Find(request.database, request.form.Text("generate_id"));
}

Account Account::Find(Database& database, const std::string& generateId) {
    auto row = database.Query("SELECT * FROM accounts WHERE generate_id = ?", generateId);
    if (!row.executeStep()) {
        throw Refusal(Status::Forbidden, "The account is unknown.");
    }
    // The column holds ticks counted from a default `DateTime`; an erased account has 0 there and
    // so gets that default itself.
    Account account{.id = row.getColumn("id").getInt64(),
                    .language = row.getColumn("language").getString(),
                    .createdAt = engine::DateTime().AddTicks(row.getColumn("created_at").getInt64())};
    account.user.generate_id = generateId;
    account.user.public_id = row.getColumn("public_id").getString();
    account.user.name = row.getColumn("name").getString();
    account.user.account_status = static_cast<AccountStatus>(row.getColumn("status").getInt());
    return account;
}

} // namespace localserver
