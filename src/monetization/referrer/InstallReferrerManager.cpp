/*
 * Hands a referrer with its two times to the controller, and turns the plug-in's text answer back
 * into those three parts. The answer arrives as one string with the times at its end.
 * GetInstallReferrer cuts them off with two calls of TakeLastTime, each of which shortens the
 * string, until just the referrer is left. An empty answer skips this and gives a default Result.
 */
#include "monetization/referrer/InstallReferrerManager.h"

#include "engine/core/Strings.h"
#include "monetization/referrer/InstallReferrerReceiver.h"

namespace Kitebase::InstallReferrer {
namespace {

using engine::DateTime;

/// Cuts the last time off the answer. One that cannot be read, or is no date, counts as 0 seconds.
DateTime TakeLastTime(std::string& answer) {
    const std::size_t comma = answer.rfind(',');
    if (comma == std::string::npos) {
        throw engine::Failure("The install referrer came without its two times.");
    }
    const double seconds = engine::ParseDouble(std::string_view(answer).substr(comma + 1)).value_or(0);
    answer.erase(comma);

    const DateTime epoch = DateTime::FromUnixSeconds(0).value();
    const DateTime latest = DateTime::FromTicks(DateTime::MaxTicks).value();
    // The bounds keep AddSeconds within what a DateTime can hold. A NaN fails both comparisons, so
    // it ends as the epoch too.
    const bool isDate = seconds >= DateTime().SecondsSince(epoch) && seconds < latest.SecondsSince(epoch);
    return isDate ? epoch.AddSeconds(seconds) : epoch;
}

} // namespace

Task<> InstallReferrerManager::InsertInstallReferrer(const std::string& generate_id, const std::string& referrer,
                                                     DateTime click_datetime, DateTime install_begin_datetime) {
    return installReferrerController.InsertInstallReferrerHistory(generate_id, referrer, click_datetime,
                                                                  install_begin_datetime);
}

Task<InstallReferrerManager::Result> InstallReferrerManager::GetInstallReferrer(float limit) {
    std::string answer = co_await InstallReferrerReceiver::GetInstallReferrer(limit);
    Log::Info("referrerData:{0}", answer);
    Result result;
    if (!answer.empty()) {
        // From the end, because the referrer itself may hold commas.
        result.installBeginTime = TakeLastTime(answer);
        // This relies on the call before having erased its part: "a,b,100,200" gives 200 first,
        // then 100, and leaves "a,b".
        result.clickTime = TakeLastTime(answer);
        result.referrer = std::move(answer);
    }
    co_return result;
}

} // namespace Kitebase::InstallReferrer
