#include "localserver/Database.h"

#include <SQLiteCpp/Transaction.h>

namespace localserver {
namespace {

/// An operator's tool may have the same file open.
constexpr int BusyTimeoutMilliseconds = 2'000;

constexpr const char* Pragmas = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA secure_delete = ON;
)";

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

} // namespace

Database::Database(const std::string& path)
    : SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMilliseconds) {
    // The schema first, so that a file that is not ours is left as it was.
    SQLite::Transaction transaction(*this);
    exec(Schema);
    transaction.commit();
    exec(Pragmas);
}

bool Database::IsSound() {
    return execAndGet("PRAGMA quick_check(1)").getString() == "ok";
}

} // namespace localserver
