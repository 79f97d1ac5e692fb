/*
 * Stores what the game reports as rows of JSON, one row for each report, and passes finished
 * matches on to the rankings. The endpoints differ mainly in their lists of form fields; `Keep`
 * does the work for them, with `ToJson` both reading and checking the fields. After each insert
 * `Keep` also trims the account's oldest rows.
 */
#include "localserver/areas/HistoryArea.h"

#include "localserver/areas/RankingArea.h"

#include <nlohmann/json.hpp>

namespace localserver::HistoryArea {
namespace {

/// Bounds the file in a player's data folder.
constexpr int ReportsPerAccount = 2'000;
/// The other results are a retry and a quit from the pause menu.
constexpr int PlayedToTheEnd = 0;

// Reading is the check: a field that is missing or of the wrong type is refused by the form while
// the JSON is being built, so no caller needs to look at the fields first.
std::string ToJson(const Form& form, const Fields& fields) {
    nlohmann::json json;
    for (const char* name : fields.texts) {
        json[name] = form.Text(name);
    }
    for (const char* name : fields.longTexts) {
        json[name] = form.Text(name, Form::LongTextBytes);
    }
    for (const char* name : fields.ints) {
        json[name] = form.Int(name);
    }
    for (const char* name : fields.longs) {
        json[name] = form.Long(name);
    }
    return json.dump();
}

// `amount` is the name of the form field with the number of coins, not the number itself. It
// becomes a key in the stored JSON too.
void KeepCoinChange(const Request& request, const char* kind, const char* amount) {
    Keep(
        request, Account::Of(request), kind,
        {.texts = {"type_name", "sub_string", "app_ver"}, .ints = {"type_id", amount, "rest_num", "debug", "sub_int"}});
}

} // namespace

void FinishGame(const Request& request) {
    const Account account = Account::Of(request);
    // Stored before the score is judged. A refusal below still leaves no row behind, since the
    // whole request is one transaction.
    Keep(request, account, "FinishGame",
         {.texts = {"app_ver"},
          .ints = {"player_racket", "result", "continue_count", "booster_1", "booster_2", "booster_3", "time",
                   "play_count"},
          .longs = {"score"}});
    const std::int64_t score = request.form.Long("score");
    // Comes before the look at `result`, so a negative score is refused for a retry or a quit as
    // well.
    if (score < 0) {
        Form::RefuseField("score", "out of range");
    }
    if (request.form.Int("result") == PlayedToTheEnd) {
        RankingArea::AddScore(request, account, score);
    }
}

void Gacha(const Request& request) {
    Keep(request, Account::Of(request), "Gacha",
         {.texts = {"scene_name", "language", "sub_string", "app_ver"},
          .ints = {"racket_id", "racket_level", "gacha_count", "rest_num", "debug", "sub_int"}});
}

void GetCoin(const Request& request) {
    KeepCoinChange(request, "GetCoin", "get_num");
}

void UseCoin(const Request& request) {
    KeepCoinChange(request, "UseCoin", "use_num");
}

void Video(const Request& request) {
    Keep(request, Account::Of(request), "Video", {.texts = {"type_name", "app_ver"}, .ints = {"type_id"}});
}

void InsertInstallReferrerHistory(const Request& request) {
    Keep(request, Account::Of(request), "InstallReferrer",
         {.texts = {"click_datetime", "install_begin_datetime"}, .longTexts = {"referrer"}});
}

void Check(const Form& form, const Fields& fields) {
    // The JSON is dropped; only the refusals that building it can raise are wanted.
    ToJson(form, fields);
}

void Keep(const Request& request, const Account& account, const char* kind, const Fields& fields) {
    request.database.Execute("INSERT INTO history (account, kind, fields, received_at) VALUES (?, ?, ?, ?)", account.id,
                             kind, ToJson(request.form, fields), request.now.Ticks());
    // The offset skips the newest 2,000 rows, so the subquery finds the 2,001st newest, and that
    // one goes with all older ones. If an account has rows 1 to 2,001, it finds 1 and deletes that
    // row alone. With 2,000 rows or fewer it finds nothing, the comparison is with NULL, and no
    // row is deleted.
    request.database.Execute("DELETE FROM history WHERE account = ?1 AND id <= "
                             "(SELECT id FROM history WHERE account = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                             account.id, ReportsPerAccount);
}

} // namespace localserver::HistoryArea
