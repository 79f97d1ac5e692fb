/*
 * Opens accounts, logs them in, renames them and deletes them in two stages. `Register` and
 * `Login` both record the device through `KeepDevice` and answer with `Welcome`.
 * `DeleteAccountRequest` only sets a due time; `DeleteDueAccounts` later finds it and lets `Erase`
 * empty the account. The row in `accounts` outlives that, so lookups must reckon with the status
 * `Deleted`.
 */
#include "localserver/areas/MainArea.h"

#include "localserver/IdGenerator.h"
#include "localserver/areas/HistoryArea.h"

#include <algorithm>

namespace localserver::MainArea {
namespace {

// `TakeBack` relies on this size: at 4 bits for a hex digit, 128 bits make an id of 32 digits.
constexpr int PrivateIdBits = 128;
constexpr int PublicIdBits = 96;
constexpr const char* FirstName = "Guest";

// Reports the account as the caller read it, so changes made to the row since then do not show in
// the reply.
MainMpo Welcome(const Request& request, const Account& account) {
    MasterMpo master;
    master.reviewMpoes.emplace();
    master.adinfoMpoes = request.master.ads;
    master.generalMpoes = request.master.general;
    master.legalMpoes.emplace();

    MainMpo reply;
    reply.userMpo = account.user;
    reply.masterMpo = std::move(master);
    return reply;
}

void KeepDevice(const Request& request, const Account& account, const char* kind) {
    const HistoryArea::Fields device{.texts = {"language", "app_ver", "model"}, .ints = {"legal_ver"}};
    if (account.user.account_status == AccountStatus::Deleted) {
        // Nothing more is kept of a deleted account, but its form must be whole all the same.
        HistoryArea::Check(request.form, device);
    } else {
        HistoryArea::Keep(request, account, kind, device);
    }
}

// The row itself must stay, with both its ids, for `OfEvenIfDeleted` to find it. Setting
// `delete_at` to NULL takes it out of the query in `DeleteDueAccounts`, so it is not erased again
// at each run.
void Erase(Database& database, std::int64_t account) {
    database.Execute("DELETE FROM history WHERE account = ?", account);
    database.Execute("DELETE FROM best_scores WHERE account = ?", account);
    database.Execute("DELETE FROM claimed_presents WHERE account = ?", account);
    // The receipts stay spent, by nobody.
    database.Execute("UPDATE purchases SET account = NULL WHERE account = ?", account);
    database.Execute(
        "UPDATE accounts SET status = ?, name = '', language = '', created_at = 0, delete_at = NULL WHERE id = ?",
        static_cast<int>(AccountStatus::Deleted), account);
}

// The status is left to the table's default. The caller must see to it that `generateId` is not in
// use yet.
void Open(const Request& request, const std::string& generateId) {
    request.database.Execute(
        "INSERT INTO accounts (generate_id, public_id, name, language, created_at) VALUES (?, ?, ?, ?, ?)", generateId,
        request.ids.Next(PublicIdBits), FirstName, request.form.Text("language"), request.now.Ticks());
}

/// The player's own server may have lost its data, or had to begin anew, while the save still holds the account. Such
/// an id is taken back, with a new public id; any other server knows only the ids that it has made.
void TakeBack(const Request& request) {
    const std::string& generateId = request.form.Text("generate_id");
    const auto isHexDigit = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
    // Exactly 32 digits, with lower-case letters only; an id with `A` to `F` is not taken back and
    // is then refused as unknown.
    const bool looksIssued = generateId.size() == PrivateIdBits / 4 && std::ranges::all_of(generateId, isHexDigit);
    if (looksIssued &&
        !request.database.Query("SELECT 1 FROM accounts WHERE generate_id = ?", generateId).executeStep()) {
        // Only the private id survives: the name begins again as `Guest`, and the creation time is
        // now.
        Open(request, generateId);
    }
}

} // namespace

MainMpo Register(const Request& request) {
    const std::string generateId = request.ids.Next(PrivateIdBits);
    Open(request, generateId);
    // Read back rather than put together here, so that the reply has the public id and the status
    // that the row really holds.
    const Account account = Account::Find(request.database, generateId);
    KeepDevice(request, account, "Register");
    return Welcome(request, account);
}

MainMpo Login(const Request& request) {
    // Has to come before the lookup, which would refuse the lost id as unknown.
    if (request.isPlayersOwn) {
        TakeBack(request);
    }
    // A deleted account is let through on purpose: the game learns of the deletion from the status
    // in the reply, not from a refusal.
    const Account account = Account::OfEvenIfDeleted(request);
    KeepDevice(request, account, "Login");
    // The language decides in which language presents are shown. An erased row must stay blank, so
    // it is left alone.
    if (account.user.account_status != AccountStatus::Deleted) {
        request.database.Execute("UPDATE accounts SET language = ? WHERE id = ?", request.form.Text("language"),
                                 account.id);
    }
    return Welcome(request, account);
}

void UpdateUser(const Request& request) {
    const Account account = Account::Of(request);
    HistoryArea::Keep(request, account, "UpdateUser",
                      {.texts = {"name"}, .ints = {"coin", "racket", "login_count", "tutorial", "tutorial_skip"}});
    request.database.Execute("UPDATE accounts SET name = ? WHERE id = ?", request.form.Text("name"), account.id);
}

UserMpo DeleteAccountRequest(const Request& request) {
    Account account = Account::OfEvenIfDeleted(request);
    // Only the first request sets the time. With a wait of 24 hours, requests at 10:00 and at
    // 15:00 leave the account due at 10:00 the next day. For an account that is already deleted,
    // the answer is just its status.
    if (account.user.account_status == AccountStatus::Normal) {
        account.user.account_status = AccountStatus::RequestDelete;
        const engine::DateTime due = request.now.AddHours(request.master.deletionWaitHours);
        request.database.Execute("UPDATE accounts SET status = ?, delete_at = ? WHERE id = ?",
                                 static_cast<int>(account.user.account_status), due.Ticks(), account.id);
    }
    return account.user;
}

void DeleteDueAccounts(Database& database, engine::DateTime now) {
    // The ids are gathered first, so that `Erase` does not change rows of `accounts` while the
    // query is still stepping through them. Accounts without a `delete_at` never match, as NULL
    // fails the comparison.
    std::vector<std::int64_t> accounts;
    for (auto due = database.Query("SELECT id FROM accounts WHERE delete_at <= ?", now.Ticks()); due.executeStep();) {
        accounts.push_back(due.getColumn("id").getInt64());
    }
    for (const std::int64_t account : accounts) {
        Erase(database, account);
    }
}

} // namespace localserver::MainArea
