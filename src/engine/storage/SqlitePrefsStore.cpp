#include "engine/storage/SqlitePrefsStore.h"

#include "engine/core/Action.h"
#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/FileHeld.h"
#include "engine/storage/FileReadOnly.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int LongestText = 8 << 20;

/// For the path of a file name URI, in which these have a meaning of their own.
std::string EscapedForUri(std::string_view path) {
    std::string escaped;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr std::string_view Digits = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            escaped += {'%', Digits[byte >> 4U], Digits[byte & 0xFU]};
        } else {
            escaped += c;
        }
    }
    return escaped;
}

[[noreturn]] void ThrowUnreadable(const std::string& path, std::string_view reason) {
    throw Failure(Format("cannot open the save {0}: {1}", path, reason));
}

/// SQLite would make the file readable by all, and would quietly open a write-protected one for reading only.
void EnsurePrivateFile(const std::string& path) {
    constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly);
    if (file < 0) {
        const int error = errno;
        if ((error == EACCES || error == EROFS) && access(path.c_str(), R_OK) == 0) {
            throw FileReadOnly(Format("cannot write the save {0}: {1}", path, std::strerror(error)));
        }
        ThrowUnreadable(path, std::strerror(error));
    }
    fchmod(file, OwnerOnly);
    close(file);
    // The write-ahead log goes beside the file: in a folder that takes no files, the save can be neither written nor
    // read.
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS)) {
        throw FileReadOnly(Format("cannot write in the folder of the save {0}: {1}", path, std::strerror(errno)));
    }
}

SQLite::Statement PrepareUpsert(const SQLite::Database& database) {
    return {database, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2"};
}

/// Within the caller's transaction.
void Write(SQLite::Database& database, const PrefsStore::Changes& changes) {
    // Not before the first flush, so that the game also starts on a full disk.
    database.exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    SQLite::Statement upsert = PrepareUpsert(database);
    SQLite::Statement erase(database, "DELETE FROM prefs WHERE key = ?1");
    for (const auto& [key, value] : changes) {
        SQLite::Statement& statement = value ? upsert : erase;
        statement.bind(1, key);
        if (value) {
            std::visit([&](const auto& plain) { statement.bind(2, plain); }, *value);
        }
        // A trigger can quietly drop a row; a row that is not deleted was not there.
        if (statement.exec() == 0 && value) {
            throw SQLite::Exception("the save kept none of the row for " + key, SQLITE_CONSTRAINT);
        }
        statement.reset();
    }
}

std::optional<PrefsStore::Value> ValueOf(const SQLite::Column& column) {
    if (column.isInteger() && std::in_range<int>(column.getInt64())) {
        return column.getInt();
    }
    if (column.isFloat() && std::abs(column.getDouble()) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(column.getDouble());
    }
    if (column.isText() && column.getBytes() <= LongestText) {
        return column.getString();
    }
    return std::nullopt;
}

PrefsStore::Values LoadFrom(const SQLite::Database& database) {
    PrefsStore::Values values;
    if (!database.tableExists("prefs")) {
        return values;
    }
    SQLite::Statement rows(database, "SELECT key, value FROM prefs WHERE typeof(key) = 'text'");
    while (rows.executeStep()) {
        if (std::optional<PrefsStore::Value> value = ValueOf(rows.getColumn(1))) {
            values.emplace(rows.getColumn(0).getString(), std::move(*value));
        }
    }
    return values;
}

} // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path, std::chrono::milliseconds holdWait)
    : path_(std::move(path)), holdWait_(holdWait) {
    if (Open()) {
        return;
    }
    MoveAside();
    if (!Open()) {
        ThrowUnreadable(path_, "a new one is damaged too");
    }
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

PrefsStore::Values SqlitePrefsStore::ReadOnly(const std::string& path) try {
    // A save in the write-ahead log would otherwise want files beside it, which it would leave there. What a log of an
    // unfinished run holds is passed over.
    const std::string uri = "file:" + EscapedForUri(path) + "?immutable=1";
    return LoadFrom(SQLite::Database(uri, SQLite::OPEN_READONLY | SQLite::OPEN_URI));
} catch (const SQLite::Exception& error) {
    ThrowUnreadable(path, error.what());
}

PrefsStore::Values SqlitePrefsStore::Load() try {
    waitsUntil_ = std::chrono::steady_clock::now() + holdWait_;
    return LoadFrom(*database_);
} catch (const SQLite::Exception& error) {
    if (TellsOfHold(error)) {
        ThrowHeld(error);
    }
    ThrowUnreadable(path_, error.what());
}

void SqlitePrefsStore::Commit(const Changes& changes, std::chrono::milliseconds longest) {
    waitsUntil_ = std::chrono::steady_clock::now() + longest;
    Transact(changes);
}

void SqlitePrefsStore::BeginCommit(const Changes& changes) {
    // Here, so that a limit set while the work goes on holds.
    waitsUntil_ = std::chrono::steady_clock::now() + holdWait_;
    worker_.Begin([this, &changes] { Transact(changes); });
}

void SqlitePrefsStore::LimitCommit(std::chrono::milliseconds longest) {
    waitsUntil_ = std::min(waitsUntil_.load(), std::chrono::steady_clock::now() + longest);
}

int SqlitePrefsStore::WaitWhileHeld(void* opened, int /*attempts*/) {
    auto& store = *static_cast<SqlitePrefsStore*>(opened);
    store.waitsForHold_ = AwaitHold(store.waitsUntil_.load());
    return store.waitsForHold_ ? 1 : 0;
}

void SqlitePrefsStore::Transact(const Changes& changes) try {
    const Finally waited([this] { waitsForHold_ = false; });
    // At once, so that the wait for another program is at the beginning: a transaction that has read is refused
    // without a wait.
    SQLite::Transaction transaction(*database_, SQLite::TransactionBehavior::IMMEDIATE);
    Write(*database_, changes);
    transaction.commit();
} catch (const SQLite::Exception& error) {
    if (TellsOfHold(error)) {
        throw FileHeld(Format("{0}: another program holds it ({1})", path_, error));
    }
    throw Failure(Format("{0}: {1}", path_, error));
}

bool SqlitePrefsStore::Open() try {
    EnsurePrivateFile(path_);
    database_ = std::make_unique<SQLite::Database>(path_, SQLite::OPEN_READWRITE);
    waitsUntil_ = std::chrono::steady_clock::now() + holdWait_;
    sqlite3_busy_handler(database_->getHandle(), WaitWhileHeld, this);
    database_->exec("PRAGMA synchronous = FULL");
    // Before anything that may write, so that a damaged file is moved aside as it was.
    if (database_->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        return false;
    }
    // Another program may read, but while one writes, the game waits for it.
    database_->exec("BEGIN IMMEDIATE; ROLLBACK");
    if (RefusesWrites()) {
        return false;
    }
    UseWriteAheadLog();
    return true;
} catch (const SQLite::Exception& error) {
    if (TellsOfHold(error)) {
        ThrowHeld(error);
    }
    if (!TellsOfRefusedWrites(error)) {
        ThrowUnreadable(path_, error.what());
    }
    return false;
}

void SqlitePrefsStore::UseWriteAheadLog() {
    // A save of an older version that another program reads just now stays in its rollback journal for this run: the
    // change must wait for every reader, and the game does not.
    waitsUntil_ = std::chrono::steady_clock::now() + FrameWait;
    try {
        if (database_->execAndGet("PRAGMA journal_mode = WAL").getString() == "wal") {
            return;
        }
    } catch (const SQLite::Exception& error) {
        if (!TellsOfHold(error)) {
            throw;
        }
    }
    Log::Info("The save {0} keeps its rollback journal for now, as another program reads it", path_);
    database_->exec("PRAGMA journal_mode = TRUNCATE");
}

bool SqlitePrefsStore::RefusesWrites() {
    // A new key, a changed one and a deleted one. Where the file is not to blame, the flushes will try.
    return engine::RefusesWrites(*database_, [this] {
        constexpr std::string_view Probe = "\x01 can this save be written?";
        for (const std::optional<Value>& value :
             {std::optional<Value>(0), std::optional<Value>("1"), std::optional<Value>()}) {
            Write(*database_, {{std::string(Probe), value}});
        }
    });
}

void SqlitePrefsStore::ThrowHeld(const SQLite::Exception& error) const {
    const auto seconds = std::chrono::duration<double>(holdWait_).count();
    throw FileHeld(Format("another program has held the save {0} for {1} s ({2})", path_, seconds, error.what()));
}

void SqlitePrefsStore::MoveAside() {
    database_.reset();
    std::error_code error;
    damagedSavePath_ = MoveDamagedFileAside(path_, error);
    if (!damagedSavePath_) {
        ThrowUnreadable(path_, "it is damaged, and cannot be moved aside: " + error.message());
    }
}

} // namespace engine
