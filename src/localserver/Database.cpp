/*
 * Opens the server's SQLite file, checks whether it can hold what requests write, and then
 * switches it to the modes that requests run in. Core::Open calls the checks in a fixed order,
 * since the trial writes of RefusesWrites need the tables that MakeTables creates. Until Serve, a
 * locked file is waited for by a busy handler that reads the limit and the stop token kept in the
 * object; after it, a lock is reported at once.
 */
#include "localserver/Database.h"

#include "engine/storage/DamagedFile.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <array>
#include <optional>

namespace localserver {
namespace {

// The write-ahead log mode is recorded in the file itself, so these run only in Serve, once the
// file has passed its checks. With secure_delete, SQLite overwrites deleted content with zeros.
constexpr const char* Pragmas = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA secure_delete = ON;
)";

// Runs at each start, so every statement has to leave existing tables and rows alone. A null
// delete_at means that no deletion is due, and the partial index holds only the accounts that have
// one. The account of a purchase may be null, so that its transaction id stays taken after the
// account is cleared from it.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        generate_id TEXT NOT NULL UNIQUE,
        public_id TEXT NOT NULL UNIQUE,
        status INTEGER NOT NULL DEFAULT 0,
        name TEXT NOT NULL,
        language TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        delete_at INTEGER
    );
    CREATE INDEX IF NOT EXISTS accounts_to_delete ON accounts (delete_at) WHERE delete_at IS NOT NULL;

    CREATE TABLE IF NOT EXISTS history (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL,
        kind TEXT NOT NULL,
        fields TEXT NOT NULL,
        received_at INTEGER NOT NULL
    );
    CREATE INDEX IF NOT EXISTS history_of_account ON history (account, id);

    CREATE TABLE IF NOT EXISTS best_scores (
        period TEXT NOT NULL,
        account INTEGER NOT NULL,
        score INTEGER NOT NULL,
        reached_at INTEGER NOT NULL,
        PRIMARY KEY (period, account)
    );

    CREATE TABLE IF NOT EXISTS claimed_presents (
        account INTEGER NOT NULL,
        present INTEGER NOT NULL,
        item_id INTEGER NOT NULL,
        count INTEGER NOT NULL,
        title TEXT NOT NULL,
        description TEXT NOT NULL,
        claimed_at INTEGER NOT NULL,
        PRIMARY KEY (account, present)
    );

    CREATE TABLE IF NOT EXISTS purchases (
        transaction_id TEXT PRIMARY KEY,
        account INTEGER,
        product_id TEXT NOT NULL
    );
)";

/// Each kind of write that requests make, on a row that no request can reach: a new account, whose keys are one past
/// the greatest, and rows of its own in the other tables.
constexpr const char* ProbeAccount =
    "INSERT INTO accounts (generate_id, public_id, name, language, created_at) "
    "SELECT ifnull(max(generate_id), '') || '~', ifnull(max(public_id), '') || '~', '', '', 0 FROM accounts";
// Here ?1 is the id of the probe account. The order matters: the second insert into best_scores
// meets the row of the first and so takes the conflict path, and each delete follows an insert
// that gives it a row to remove. A greatest transaction id of "T9" gives the probe "T9~", which
// sorts after it and so cannot collide.
constexpr std::array ProbeWrites{
    "UPDATE accounts SET status = status, name = name, language = language, created_at = created_at, "
    "delete_at = delete_at WHERE id = ?1",
    "INSERT INTO history (account, kind, fields, received_at) VALUES (?1, '', '', 0)",
    "DELETE FROM history WHERE account = ?1",
    "INSERT INTO best_scores (period, account, score, reached_at) VALUES ('', ?1, 0, 0)",
    "INSERT INTO best_scores (period, account, score, reached_at) VALUES ('', ?1, 1, 0) "
    "ON CONFLICT DO UPDATE SET score = excluded.score, reached_at = excluded.reached_at",
    "DELETE FROM best_scores WHERE account = ?1",
    "INSERT INTO claimed_presents (account, present, item_id, count, title, description, claimed_at) "
    "VALUES (?1, 0, 0, 0, '', '', 0)",
    "DELETE FROM claimed_presents WHERE account = ?1",
    "INSERT INTO purchases (transaction_id, account, product_id) "
    "SELECT ifnull(max(transaction_id), '') || '~', ?1, '' FROM purchases",
    "UPDATE purchases SET account = NULL WHERE account = ?1",
};

/// A trigger can quietly drop a write, which then changes nothing.
void ExpectChange(SQLite::Statement&& statement) {
    if (statement.exec() == 0) {
        // Thrown as SQLite's own kind of exception, so that a dropped write takes the same path
        // through RefusesWrites as a rejected one.
        throw SQLite::Exception("the server's data kept nothing of: " + statement.getQuery(), SQLITE_CONSTRAINT);
    }
}

} // namespace

Database::Database(const std::string& path, std::chrono::milliseconds holdWait, std::stop_token stop)
    : SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE),
      holdWait_(holdWait),
      stop_(std::move(stop)) {
    // SQLite keeps this pointer, so the object must stay at its address while the handler is
    // installed.
    sqlite3_busy_handler(getHandle(), WaitWhileHeld, this);
}

// SQLite counts the attempts from 0 for each lock it waits for, so each new wait gets the whole of
// holdWait_. Returning 1 makes SQLite try again, and 0 makes the statement fail as busy.
int Database::WaitWhileHeld(void* database, int attempts) {
    auto& self = *static_cast<Database*>(database);
    if (attempts == 0) {
        self.heldSince_ = std::chrono::steady_clock::now();
    }
    return !self.stop_.stop_requested() && engine::AwaitHold(self.heldSince_ + self.holdWait_) ? 1 : 0;
}

// SQLite falls back to reading only when the system write-protects the file, so the constructor
// succeeds even then and the case shows up here.
bool Database::IsReadOnly() {
    // Told by how the file could be opened, before anything is read: a read of a file in the write-ahead log mode
    // would leave its log and shared memory beside it.
    return sqlite3_db_readonly(getHandle(), "main") == 1;
}

bool Database::IsSound() {
    // The argument ends the check at the first problem, as one is enough to fail the file.
    return execAndGet("PRAGMA quick_check(1)").getString() == "ok";
}

void Database::MakeTables() {
    // If a statement throws, the transaction rolls back when it is destroyed, so the tables are
    // made together or not at all.
    SQLite::Transaction transaction(*this);
    exec(Schema);
    transaction.commit();
}

bool Database::RefusesWrites() {
    // A hold says nothing of the file, and goes to the caller.
    std::optional<SQLite::Exception> hold;
    const bool refuses = engine::RefusesWrites(*this, [&] {
        try {
            ExpectChange(Query(ProbeAccount));
            // Read before the other probes, whose inserts would replace the last row id.
            const std::int64_t account = getLastInsertRowid();
            for (const char* write : ProbeWrites) {
                ExpectChange(Query(write, account));
            }
        } catch (const SQLite::Exception& error) {
            if (engine::TellsOfHold(error)) {
                // Kept outside the callback and also thrown on, so that the probe stops here and a
                // hold can still be told from a refusal afterwards.
                hold = error;
            }
            throw;
        }
    });
    if (hold) {
        throw *hold;
    }
    return refuses;
}

void Database::Serve() {
    exec(Pragmas);
    setBusyTimeout(0);
}

} // namespace localserver
