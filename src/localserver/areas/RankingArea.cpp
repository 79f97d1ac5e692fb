/*
 * Keeps one best score for each account and period, and reads the tables back with their ranks.
 * `AddScore` and `ReadTable` must name a period alike, which `PeriodOf` ensures. No old scores are
 * cleared: a new day or month has a new name, and so its table starts empty.
 */
#include "localserver/areas/RankingArea.h"

namespace localserver::RankingArea {
namespace {

constexpr int ListedRanks = 100;
constexpr std::array Types{RankingType::Daily, RankingType::Monthly};

// The name is part of the key in `best_scores`. A day such as 2031-05-07 and its month 2031-05
// differ as texts, so both kinds share one table without mixing.
std::string PeriodOf(RankingType type, engine::DateTime time) {
    return time.ToString(type == RankingType::Daily ? "yyyy-MM-dd" : "yyyy-MM");
}

RankingInfoMpo ReadTable(const Request& request, const Account& caller, RankingType type) {
    // Places are given in the inner query, before any row is filtered out, so the caller's place
    // is the true one even far down. `ROW_NUMBER` gives equal scores different places, by time and
    // then by account.
    auto rows = request.database.Query(R"(
        SELECT account, name, score, place
        FROM (SELECT account, score, ROW_NUMBER() OVER (ORDER BY score DESC, reached_at, account) AS place
              FROM best_scores WHERE period = ?)
        JOIN accounts ON accounts.id = account
        WHERE place <= ? OR account = ?
        ORDER BY place)",
                                       PeriodOf(type, request.now), ListedRanks, caller.id);
    std::vector<RankingDataMpo> listed;
    std::optional<RankingDataMpo> own;
    while (rows.executeStep()) {
        const RankingDataMpo row{.name = rows.getColumn("name").getString(),
                                 .score = rows.getColumn("score").getInt64(),
                                 .rank = rows.getColumn("place").getInt()};
        // A caller in place 250 comes as an extra row after the first 100; it belongs in `myData`
        // only. One in place 7 goes into both, and one without a score leaves `myData` empty.
        if (row.rank <= ListedRanks) {
            listed.push_back(row);
        }
        if (rows.getColumn("account").getInt64() == caller.id) {
            own = row;
        }
    }
    return {.type = type, .rankings = std::move(listed), .myData = std::move(own)};
}

} // namespace

void AddScore(const Request& request, const Account& account, std::int64_t score) {
    for (const RankingType type : Types) {
        // Only a higher score replaces the old one. After 500, a second 500 changes nothing, so
        // the earlier time and the better place among equals stay; 700 replaces both score and
        // time.
        request.database.Execute(R"(
            INSERT INTO best_scores (period, account, score, reached_at) VALUES (?, ?, ?, ?)
            ON CONFLICT DO UPDATE SET score = excluded.score, reached_at = excluded.reached_at
            WHERE excluded.score > score)",
                                 PeriodOf(type, request.now), account.id, score, request.now.Ticks());
    }
}

RankingMpo GetRanking(const Request& request) {
    const Account caller = Account::Of(request);
    request.form.Require("app_ver");
    RankingMpo reply;
    auto& tables = reply.infos.emplace();
    for (const RankingType type : Types) {
        tables.push_back(ReadTable(request, caller, type));
    }
    return reply;
}

} // namespace localserver::RankingArea
