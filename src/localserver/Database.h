#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <stop_token>
#include <string>

namespace localserver {

/// The server's data. Values reach it only as parameters of prepared statements. Times are UTC ticks.
class Database : public SQLite::Database {
public:
    /// How long a request waits for another program that holds the file, such as an operator's tool.
    static constexpr std::chrono::milliseconds RequestWait{2'000};

    /// Opens the file, or makes an empty one where it is missing, and changes nothing in it. Until `Serve`, a statement
    /// waits as long as `holdWait` for another program that holds the file, unless `stop` is asked meanwhile.
    explicit Database(const std::string& path, std::chrono::milliseconds holdWait = RequestWait,
                      std::stop_token stop = {});

    // The checks before the file is served, in this order, so that one that is refused is left as it was: each writes
    // nothing, or undoes what it wrote. A hold that outlasts the wait throws.

    /// True where the file may be read but not written.
    bool IsReadOnly();
    /// False where some of the file is damaged, though the schema could be read.
    bool IsSound();
    /// Makes the tables where they are missing. Throws where the file holds others of their names.
    void MakeTables();
    /// True where the file reads well but would refuse what requests write.
    bool RefusesWrites();

    /// Sets the modes that requests run in. From then on a statement does not wait for another program: the caller
    /// waits, so that it can let others go first meanwhile.
    void Serve();

    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(*this, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    template <class... Values>
    void Execute(const char* sql, const Values&... values) {
        Query(sql, values...).exec();
    }

private:
    /// SQLite's busy handler: true while the wait goes on.
    static int WaitWhileHeld(void* database, int attempts);

    std::chrono::milliseconds holdWait_;
    std::stop_token stop_;
    /// When the lock that is waited for was first refused.
    std::chrono::steady_clock::time_point heldSince_;
};

} // namespace localserver
