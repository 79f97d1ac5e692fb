/*
 * Runs the attribution, analytics, remote config, retention and web hit code against test services
 * and checks the exact text that comes out. Events are appended as JSON lines to one event file,
 * which the fixtures read back by service name; web hits go to a recording HTTP client instead
 * once a host is set. The event file outlives a restart of the game, so counts of sent events add
 * up over the runs of a test. The log tells apart the calls that send nothing.
 */
#include "engine/assets/Settings.h"
#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "monetization/analytics/AdjustManager.h"
#include "monetization/analytics/ContinuousMeasurement.h"
#include "monetization/analytics/FirebaseManager.h"
#include "monetization/analytics/GoogleAnalytics.h"
#include "support/EventLines.h"
#include "support/GameStage.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using services::StandInMode;
using testing::ElementsAre;
using testing::EndsWith;
using Events = FirebaseManager::Analytics;
using RemoteConfig = FirebaseManager::RemoteConfig;

class Analytics : public support::GameTest {
protected:
    // Gives the lines of one service without their outer braces, which is why the expected strings
    // start at "kind".
    std::vector<std::string> Sent(const std::string& service = "analytics") {
        return support::EventLines(assembly->eventFile, service);
    }

    // The mode has to be set before the start, which depends on it. TakeResult throws again what
    // the task failed with, so a test can expect engine::Failure from this helper; in Fail mode
    // the task ends without an exception.
    void StartSdk(StandInMode mode = StandInMode::Answer) {
        assembly->analytics.mode = mode;
        Task<> start = FirebaseManager::InitializeFirebase();
        ASSERT_TRUE(Until([&start] { return start.IsDone(); }));
        start.TakeResult();
    }

    /// Starts the game anew this many seconds after `first`; gives the number of events sent so far.
    std::size_t StartAt(engine::DateTime first, double seconds, StandInMode mode = StandInMode::Answer) {
        // The SDK must be up for the event to go out, and the clock is set after the start, so
        // that Measure sees exactly `first` plus `seconds` however long the start took.
        NewRun();
        StartSdk(mode);
        clock.SetUtcNow(first.AddSeconds(seconds));
        ContinuousMeasurement(8, 24, "Login_8_24").Measure();
        return Sent().size();
    }

    static constexpr double Hour = 3'600;
};

TEST_F(Analytics, AttributionSendsOnlyEventsThatHaveAToken) {
    for (const char* name : {"app_open", "", "unknown", "adjust_purchase"}) {
        AdjustManager::SendEvent(name);
    }
    // This goes out under the same token as adjust_purchase, and the quote in the order id must
    // arrive escaped.
    AdjustManager::Purchase(4.99, "order\"1", "USD");
    EXPECT_THAT(Sent("attribution"),
                ElementsAre(R"("kind":"event","token":"k2wq7t")", R"("kind":"event","token":"h6tj2f")",
                            R"("kind":"event","token":"h6tj2f","revenue":4.99,"currency":"USD",)"
                            R"("transactionId":"order\"1")"));
}

TEST_F(Analytics, TheEventFileStaysBoundedAndSurvivesABadFolder) {
    // Fifty events do not fit in 300 bytes, so older ones move to a second file ending in .1; each
    // of the two files keeps to the limit by itself.
    const services::EventFile file(dataFolder.Path() + "/small.jsonl", 300);
    services::FileAttribution attribution(file);
    for (int i = 0; i < 50; ++i) {
        attribution.TrackEvent({.token = std::to_string(i)});
    }
    // With the JSON around it, this token needs more than a whole file may hold. It is logged and
    // dropped, and event 49 stays the last line.
    attribution.TrackEvent({.token = std::string(300, 'x')});
    EXPECT_LE(std::filesystem::file_size(file.Path()), 300);
    EXPECT_LE(std::filesystem::file_size(file.Path() + ".1"), 300);
    EXPECT_THAT(support::EventLines(file, "attribution").back(), EndsWith(R"("49")"));

    const services::EventFile nowhere(dataFolder.Path() + "/missing/events.jsonl");
    // Neither the missing folder nor the invalid byte may throw out of TrackEvent; the event only
    // adds the second log line, after the oversized one.
    services::FileAttribution(nowhere).TrackEvent({.token = "not UTF-8: \xff"});
    EXPECT_EQ(log.Count("An event could not be written"), 2);
}

TEST_F(Analytics, AnSdkThatDoesNotStartSendsNothing) {
    StartSdk(StandInMode::Fail);
    EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    EXPECT_THROW(StartSdk(StandInMode::Throw), engine::Failure);
    EXPECT_THROW(StartSdk(StandInMode::Silent), engine::Failure);

    Events::InitializeAnalytics();
    Events::SendEventLogin();
    Events::SetUserId("7");
    Events::SetUserProperty("hand", "left");
    EXPECT_TRUE(RemoteConfig::FetchRemoteConfig().IsDone());
    EXPECT_THAT(Sent(), ElementsAre());
}

TEST_F(Analytics, AnEventsParameterIsChecked) {
    // A row with an empty `sent` expects no event. Logging and sending are independent: a bool is
    // logged and not sent, while an `any` without a value is logged and still sent as 0.
    struct Case {
        const char* name;
        const char* parameter;
        std::any value;
        std::string sent;
        std::string error;
    };
    // An empty parameter name sends the event without parameters, but a blank one is refused. 1 <<
    // 40 is 1099511627776, which needs more than 32 bits and so shows that large values are not
    // cut.
    const Case cases[]{
        {"e", "", {}, "{}", ""},
        {"e", "p", 3, R"({"p":3})", ""},
        {"e", "p", std::int64_t{1} << 40, R"({"p":1099511627776})", ""},
        {"e", "p", 0.5F, R"({"p":0.5})", ""},
        {"e", "p", 0.1, R"({"p":0.1})", ""},
        {"e", "p", "text", R"({"p":"text"})", ""},
        {" ", "p", 3, "", "イベント名ちゃんと入れてね"},
        {"e", " ", 3, "", "パラメータ名ちゃんと入れてね"},
        {"e", "p", true, "", "のどれかにしようね"},
        {"e", "p", {}, R"({"p":0})", "のどれかにしようね"},
    };
    StartSdk();
    for (const Case& each : cases) {
        std::filesystem::remove(assembly->eventFile.Path());
        log.lines.clear();
        Events::SendEvent(each.name, each.parameter, each.value);
        EXPECT_THAT(Sent(), testing::AllOf(testing::SizeIs(!each.sent.empty()), testing::Each(EndsWith(each.sent))));
        EXPECT_EQ(log.Count(each.error), each.error.empty() ? 0 : 1) << each.sent << each.error;
    }
}

TEST_F(Analytics, StandardEventsAndUserValuesReachTheSdk) {
    StartSdk();
    Events::SendEventTutorialBegin();
    Events::SendEventTutorialComplete();
    Events::SendEventSpendVirtualCurrency(50, "life");
    Events::SetUserProperty("hand", "left");
    Events::SetUserId("7");
    EXPECT_THAT(Sent(),
                ElementsAre(R"("kind":"event","name":"tutorial_begin","parameters":{})",
                            R"("kind":"event","name":"tutorial_complete","parameters":{})",
                            R"("kind":"event","name":"spend_virtual_currency","parameters":)"
                            R"({"value":50,"virtual_currency_name":"Coin","item_name":"life"})",
                            R"("kind":"userProperty","name":"hand","value":"left")", R"("kind":"userId","value":"7")"));
}

TEST_F(Analytics, AFetchActivatesItsValuesAndRunsItsCallbackOnce) {
    StartSdk();
    assembly->analytics.remoteConfig = {{"speed", "2"}};
    int completions = 0;
    *RemoteConfig::OnFetchComplete = [&completions] { ++completions; };
    EXPECT_EQ(RemoteConfig::GetValue("speed"), "");
    // The second round logs a failure and does not run the callback again, while the value and the
    // fetched state of the first round stay. Detach lets each task run on by itself; the frames
    // give it time to finish.
    for (int i = 0; i < 2; ++i) {
        RemoteConfig::FetchRemoteConfig().Detach();
        Frames(4);
    }
    EXPECT_TRUE(RemoteConfig::IsFetched());
    EXPECT_EQ(RemoteConfig::GetValue("speed"), "2");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count("フェッチ成功"), 1);
    EXPECT_EQ(log.Count("フェッチ失敗"), 1);
    EXPECT_EQ(assembly->analytics.configSettings.fetchTimeoutMilliseconds, 5'000);
}

TEST_F(Analytics, TheRetentionEventIsSentOnceWithinItsWindow) {
    // The window opens 8 hours after the first run and lasts 24, so it ends at 32: a second before
    // 8 and a second after 32 send nothing. The run in Fail mode must not use up the event, since
    // the next run at 8 hours still sends it.
    const engine::DateTime first = clock.UtcNow();
    EXPECT_EQ(StartAt(first, 0), 0);
    EXPECT_EQ(StartAt(first, 8 * Hour - 1), 0);
    EXPECT_EQ(StartAt(first, 32 * Hour + 1), 0);
    EXPECT_EQ(StartAt(first, 8 * Hour, StandInMode::Fail), 0);
    EXPECT_EQ(StartAt(first, 8 * Hour), 1);
    EXPECT_EQ(StartAt(first, 9 * Hour), 1);
    EXPECT_THAT(Sent(), ElementsAre(R"("kind":"event","name":"Login_8_24","parameters":{})"));

    // Clears what is kept under Login_8_24, then stores a first time that is no date. The run at
    // 100 hours has to count as a new first one; 132 is 100 + 32, the last moment of the new
    // window, and still sends.
    ContinuousMeasurement(0, 0, "Other", "Login_8_24").Delete();
    engine::Prefs::SetString("Login_8_24.FirstTime", "yesterday");
    engine::Prefs::Flush();
    EXPECT_EQ(StartAt(first, 100 * Hour), 1);
    EXPECT_EQ(StartAt(first, 132 * Hour), 2);
}

class WebAnalytics : public support::GameTest {
protected:
    GoogleAnalytics Client() {
        engine::Settings("Analytics").Override("web.host", std::string("stats.test"));
        http.Answer({.status = 200});
        return {"UA-1", "public id"};
    }

    static std::string Body(const engine::FormFields& fields) { return engine::HttpRequest::Form("", fields, 0).body; }
    const std::string& LastHit() const { return http.Last("https://stats.test/collect").body; }
    std::vector<std::string> Written() const { return support::EventLines(assembly->eventFile, "webAnalytics"); }

    /// The screen view of the title, on a screen of 540 by 960.
    engine::FormFields TitleView() const {
        return {{"v", "1"},
                {"ul", "English"},
                {"t", "screenview"},
                {"sr", "540x960"},
                {"an", "Quillspar"},
                {"tid", "UA-1"},
                {"aid", device.AppIdentifier()},
                {"cid", "public%20id"},
                {"av", device.version},
                {"qt", "2500"},
                {"cd", "Title"}};
    }
};

TEST_F(WebAnalytics, WithoutAHostAHitIsWrittenAsTheFormThatItWouldPost) {
    engine::Screen::SetSize({540, 960});
    GoogleAnalytics("UA-1", "public id").LogScreen("Title");
    EXPECT_TRUE(http.requests.empty());
    nlohmann::ordered_json form;
    for (const auto& [name, value] : TitleView()) {
        form[name] = value;
    }
    EXPECT_THAT(Written(), ElementsAre(R"("kind":"screenview","form":)" + form.dump()));
}

TEST_F(WebAnalytics, HitsCarryTheirFieldsInOrder) {
    const GoogleAnalytics client = Client();
    engine::Screen::SetSize({540, 960});
    client.LogScreen("Title");
    EXPECT_EQ(LastHit(), Body(TitleView()));

    client.LogEvent("a&b", "c");
    EXPECT_THAT(LastHit(), EndsWith(Body({{"qt", "2500"}, {"ec", "a%26b"}, {"ea", "c"}})));

    // The 2 passed to LogPurchase ends up in the field names (pr2id, pr2nm). Without a currency
    // `cu` is left out; with one it comes last.
    const std::string transaction = Body({{"av", device.version},
                                          {"pr2id", "sku"},
                                          {"pr2nm", "Coins"},
                                          {"pr2pr", "1.5"},
                                          {"pr2qt", "1"},
                                          {"ta", "Google%20Store"},
                                          {"ti", "t"},
                                          {"tr", "1.5"},
                                          {"qt", "2500"}});
    client.LogPurchase(2, "unsent", "Coins", "sku", "1.5", "1", "t", "");
    EXPECT_THAT(LastHit(), EndsWith(transaction));
    client.LogPurchase(2, "unsent", "Coins", "sku", "1.5", "1", "t", "JPY");
    EXPECT_THAT(LastHit(), EndsWith(transaction + "&cu=JPY"));
    EXPECT_THAT(Written(), ElementsAre()) << "a hit that is posted is not written too";
}

TEST_F(WebAnalytics, ExtraParametersReplaceOrFollowAndAFailedHitIsLost) {
    const GoogleAnalytics client = Client();
    http.Fail(support::DirectHttpClient::Fault::Refuse);
    // `cd` replaces the value in its old place, while the others follow at the end under short
    // names. An empty utm_source becomes (direct), and the two utm_term values are joined by a
    // comma, escaped as %2C.
    const engine::FormFields query{{"utm_source", ""}, {"cd", "Other"}, {"utm_term", "a"}, {"utm_term", "b"}};
    client.LogScreen("Title", GoogleAnalytics::NameValueCollection(query));
    // Leaves a minute for a retry to show up; the single request proves that a refused hit is not
    // sent again.
    Seconds(60);
    EXPECT_THAT(LastHit(), EndsWith(Body({{"qt", "2500"}, {"cd", "Other"}, {"cs", "(direct)"}, {"ck", "a%2Cb"}})));
    EXPECT_EQ(http.requests.size(), 1);

    const GoogleAnalytics::NameValueCollection medium(engine::FormFields{{"utm_medium", ""}});
    client.LogEvent("rally", "long", medium);
    EXPECT_THAT(LastHit(), EndsWith(Body({{"ec", "rally"}, {"ea", "long"}, {"cm", "(none)"}})));
    client.LogPurchase(1, "unsent", "pack", "sku", "120", "500", "t1", "JPY", medium);
    EXPECT_THAT(LastHit(), EndsWith(Body({{"cu", "JPY"}, {"cm", "(none)"}})));
}

} // namespace
