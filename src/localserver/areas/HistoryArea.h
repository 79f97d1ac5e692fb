#pragma once

// The reports that the game sends. The server keeps the latest ones of each account.

#include "localserver/areas/Account.h"

#include <initializer_list>

namespace localserver::HistoryArea {

/// Only a match that was played to its end counts for the rankings.
void FinishGame(const Request& request);
void Gacha(const Request& request);
void GetCoin(const Request& request);
void UseCoin(const Request& request);
void Video(const Request& request);
void InsertInstallReferrerHistory(const Request& request);

/// The form fields of a report, by their types.
struct Fields {
    std::initializer_list<const char*> texts;
    std::initializer_list<const char*> longTexts;
    std::initializer_list<const char*> ints;
    std::initializer_list<const char*> longs;
};

/// Refuses the form unless it has the fields, each of its type.
void Check(const Form& form, const Fields& fields);
/// Checks the fields and adds them to the account's history.
void Keep(const Request& request, const Account& account, const char* kind, const Fields& fields);

} // namespace localserver::HistoryArea
