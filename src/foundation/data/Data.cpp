/*
 * Implements the player values that need more than a plain stored entry: defaults chosen on first
 * read, numbered keys, coin changes that are reported, and scores that expire. Values go through
 * `Prefs` or a `Stored` entry, and the two score dates are also cached in memory. A score is
 * written together with the server's time, and reading it compares that date with the present one.
 * A coin change stores the new balance first and then posts it to the server.
 */
#include "foundation/data/Data.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/Prefs.h"
#include "foundation/data/BoosterEntries.h"
#include "foundation/debug/DeveloperSwitch.h"
#include "foundation/time/TimeManager.h"
#include "server/Url.h"
#include "server/api/HistoryConfig.h"
#include "server/api/HistoryController.h"
#include "services/device/Device.h"

#include <algorithm>
#include <charconv>

namespace Prefs = engine::Prefs;
using engine::DateTime;
using Kitebase::Utility::TimeManager;
using Velloran::Api::Shared::History::GetCoinType;
using Velloran::Api::Shared::History::HistoryConfig;
using Velloran::Api::Shared::History::UseCoinType;

namespace {

constexpr int GuestNumbers = 100'000;
constexpr int TopRacketLevel = 10;
// `Find` indexes this by the enum's value, so swapping two entries would read and change the wrong
// counter.
constexpr BoosterEntries Boosters{{Data::BoosterLife, Data::BoosterServe, Data::BoosterCoin}};

/// A prefix followed by a decimal number, built without allocating.
class NumberedKey {
public:
    // Neither the prefix nor a failed conversion is checked: the prefix must leave room for 11
    // characters, the longest int with its sign. `RallyAverageSave` and 3 give
    // "RallyAverageSave3".
    NumberedKey(std::string_view prefix, int number) {
        char* digits = std::copy(prefix.begin(), prefix.end(), text_.begin());
        length_ = static_cast<std::size_t>(std::to_chars(digits, text_.end(), number).ptr - text_.begin());
    }

    // The view points into this object, so a temporary key lasts only until the end of the full
    // expression that uses it.
    operator std::string_view() const { return {text_.data(), length_}; }

private:
    std::array<char, 64> text_{};
    std::size_t length_ = 0;
};

/// A stored date that is parsed only until one has been found.
class CachedDate {
public:
    constexpr explicit CachedDate(std::string_view key) : entry_{key} {}

    DateTime Get() {
        // The default date stands for "not found yet", so an entry without a date is read again on
        // each call.
        if (*cache_ == DateTime()) {
            *cache_ = entry_();
        }
        return *cache_;
    }

    // Updates the cache as well as the entry; otherwise `Get` would go on returning the earlier
    // date.
    void Set(DateTime date) {
        *cache_ = date;
        entry_.Set(date);
    }

private:
    Stored<DateTime> entry_;
    engine::RunLocal<DateTime> cache_;
};

CachedDate dailyScoreDate{Data::DailyScoreDateKey};
CachedDate monthlyScoreDate{Data::MonthlyScoreDateKey};

/// Reads an enumeration whose first read stores the default. A value that names no member reads as the default too.
template <class Enum>
Enum ReadChoice(std::string_view key, int memberCount, Enum (*chooseDefault)(), void (*store)(Enum)) {
    if (!Prefs::Has(key)) {
        store(chooseDefault());
    }
    const int value = Prefs::GetInt(key, -1);
    // With two members, a stored 2 or -1 gives the default, and the bad value stays in storage.
    return value >= 0 && value < memberCount ? static_cast<Enum>(value) : chooseDefault();
}

Language DefaultLanguage() {
    const bool japanese = engine::Use<services::Device>().Language() == services::SystemLanguage::Japanese;
    return japanese ? Language::Japanese : Language::English;
}

// On a first run this also chooses and stores the language.
Country DefaultCountry() {
    return Data::Language() == Language::Japanese ? Country::Japan : Country::America;
}

/// Reports a change of the balance. Nobody waits for the server, and a failure is only logged.
template <class Operation, class Type>
void PostCoinHistory(Operation operation, Type type, int num, int sub_int, std::string_view sub_string) {
    // The report reads the balance itself, so callers must store the new one before they call
    // this.
    engine::Log::Guarded([&] {
        HistoryController controller(Url::Main());
        (controller.*operation)(Data::GenerateId(), HistoryConfig::GetName(type), static_cast<int>(type), num,
                                Data::CoinCount(), DeveloperSwitch ? 1 : 0, sub_int, sub_string,
                                engine::Use<services::Device>().AppVersion())
            .Detach();
    });
}

} // namespace

void Data::RegisterUser(std::string_view generateId, std::string_view publicId) {
    SetGenerateId(generateId);
    SetPublicId(publicId);
    Prefs::Flush();
}

bool Data::IsRegistered() {
    return !Prefs::ViewString(GenerateIdKey).empty() && !Prefs::ViewString(PublicIdKey).empty();
}

// The first read also flushes, because the default is stored through `SetLanguage`.
Language Data::Language() {
    return ReadChoice(LanguageKey, LanguageCount, DefaultLanguage, SetLanguage);
}

void Data::SetLanguage(::Language language) {
    Prefs::SetInt(LanguageKey, static_cast<int>(language));
    Prefs::Flush();
}

Country Data::CountrySelect() {
    return ReadChoice(CountrySelectSave, CountryCount, DefaultCountry, SetCountrySelect);
}

void Data::SetCountrySelect(Country country) {
    Prefs::SetInt(CountrySelectSave, static_cast<int>(country));
}

std::string Data::NewGuestName() {
    // The number is padded with zeros: 42 gives "Guest00042".
    return engine::Format("Guest{0:00000}", engine::Random::Range(0, GuestNumbers));
}

std::string Data::UserName() {
    if (!Prefs::Has(UserNameSave)) {
        SetUserName(NewGuestName());
    }
    return Prefs::GetString(UserNameSave);
}

void Data::SetUserName(std::string_view name) {
    Prefs::SetString(UserNameSave, std::string(name));
}

void Data::SetTutorialPlay(int value) {
    // The old value must be tested before the new one is stored, or the change to 1 would never be
    // seen. Storing 1 again grants nothing.
    if (value == 1 && TutorialPlay() != 1) {
        SetFirstFreeGacha(true);
    }
    TutorialPlay.Set(value);
}

void Data::GetCoin(int num, GetCoinType type, int sub_int, std::string_view sub_string) {
    SetCoinCount(engine::SaturatingAdd(CoinCount(), num));
    PostCoinHistory(&HistoryController::GetCoin, type, num, sub_int, sub_string);
}

void Data::UseCoin(int num, UseCoinType type, int sub_int, std::string_view sub_string) {
    // Widened before it is negated, since the lowest int has no positive counterpart. Nothing
    // stops at zero here: 5 coins less 8 leaves -3.
    SetCoinCount(engine::SaturatingAdd(CoinCount(), -static_cast<std::int64_t>(num)));
    PostCoinHistory(&HistoryController::UseCoin, type, num, sub_int, sub_string);
}

int Data::GetBooster(BoosterType boosterType) {
    return Boosters.Read(boosterType);
}

void Data::AddBooster(BoosterType boosterType, int num) {
    // A value that names no booster changes nothing.
    if (const Stored<int>* held = Boosters.Find(boosterType)) {
        held->Set(engine::SaturatingAdd((*held)(), num));
    }
}

void Data::SetDefaultBooster() {
    for (const Stored<int>& held : Boosters.entries) {
        held.Set(DefaultBoosterNum);
    }
}

int Data::GetRacketData(int id) {
    // Levels are limited on reading only; `SetRacketData` stores what it is given. A stored 12
    // reads as 10, a stored -1 as 0.
    return std::clamp(Prefs::GetInt(NumberedKey(RacketDataKey, id)), 0, TopRacketLevel);
}

void Data::SetRacketData(int id, int level) {
    Prefs::SetInt(NumberedKey(RacketDataKey, id), level);
}

float Data::RallyAverageLoad(int saveNumber) {
    return Prefs::GetFloat(NumberedKey(RallyAverageSave, saveNumber));
}

void Data::RallyAverageRecord(int saveNumber, float value) {
    Prefs::SetFloat(NumberedKey(RallyAverageSave, saveNumber), value);
}

std::int64_t Data::GetHighScore(HighScoreType type) {
    switch (type) {
    case HighScoreType::Daily:
        return GetDailyScore();
    case HighScoreType::Monthly:
        return GetMonthlyScore();
    case HighScoreType::Total:
        return TotalScore();
    }
    // Reached only by a value that names no score type; `SetHighScore` ignores such a value.
    return 0;
}

void Data::SetHighScore(HighScoreType type, std::int64_t score) {
    switch (type) {
    case HighScoreType::Daily:
        SetDailyScore(score);
        break;
    case HighScoreType::Monthly:
        SetMonthlyScore(score);
        break;
    case HighScoreType::Total:
        SetTotalScore(score);
        break;
    }
}

std::int64_t Data::GetDailyScore() {
    // An expired score is hidden, not erased: one stored at 23:59 reads as 0 from midnight, and
    // stays in storage until the next write.
    return DailyScoreDate().Date() == TimeManager::GetServerDateTime().Date() ? DailyScore() : 0;
}

void Data::SetDailyScore(std::int64_t score) {
    DailyScore.Set(score);
    // Without the new date, a score set today would still be judged by the day of the previous
    // one.
    SetDailyScoreDate(TimeManager::GetServerDateTime());
}

std::int64_t Data::GetMonthlyScore() {
    const DateTime::Parts stored = MonthlyScoreDate().ToParts();
    const DateTime::Parts now = TimeManager::GetServerDateTime().ToParts();
    // The year is compared too, or a score from the same month a year earlier would count again.
    return stored.year == now.year && stored.month == now.month ? MonthlyScore() : 0;
}

void Data::SetMonthlyScore(std::int64_t score) {
    MonthlyScore.Set(score);
    SetMonthlyScoreDate(TimeManager::GetServerDateTime());
}

DateTime Data::DailyScoreDate() {
    return dailyScoreDate.Get();
}

void Data::SetDailyScoreDate(DateTime date) {
    dailyScoreDate.Set(date);
}

DateTime Data::MonthlyScoreDate() {
    return monthlyScoreDate.Get();
}

void Data::SetMonthlyScoreDate(DateTime date) {
    monthlyScoreDate.Set(date);
}
