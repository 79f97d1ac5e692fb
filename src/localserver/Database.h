#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <string>

namespace localserver {

/// The server's data. Values reach it only as parameters of prepared statements. Times are UTC ticks.
class Database : public SQLite::Database {
public:
    /// How long a request waits for another program that holds the file, such as an operator's tool.
    static constexpr std::chrono::milliseconds RequestWait{2'000};

    /// Makes the file and its tables where they are missing, waiting as long as `holdWait` for another program that
    /// holds the file. From then on it waits `RequestWait`.
    explicit Database(const std::string& path, std::chrono::milliseconds holdWait = RequestWait);

    /// False where some of the file is damaged, though the schema could be read.
    bool IsSound();
    /// True where the file reads well but would refuse what requests write. Leaves it as it was.
    bool RefusesWrites();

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
};

} // namespace localserver
