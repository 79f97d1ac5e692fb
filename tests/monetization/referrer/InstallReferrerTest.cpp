/*
 * Asks a test plugin for the install referrer, checks how its answer is split into text and two
 * times, and posts the result to the server. The receiver carries each question and its time
 * limit, while the manager parses the answer and builds the report.
 */
#include "engine/scene/Scene.h"
#include "monetization/referrer/InstallReferrerManager.h"
#include "monetization/referrer/InstallReferrerReceiver.h"
#include "server/Url.h"
#include "support/GameStage.h"

namespace {

using Kitebase::InstallReferrer::InstallReferrerManager;
using Kitebase::InstallReferrer::InstallReferrerReceiver;
using services::StandInMode;

class InstallReferrer : public support::GameTest {
protected:
    template <class T>
    T Finish(Task<T> task) {
        EXPECT_TRUE(Until([&task] { return task.IsDone(); }));
        return task.TakeResult();
    }

    InstallReferrerManager::Result Ask(const std::string& answer) {
        assembly->referrer.answer = answer;
        return Finish(InstallReferrerManager::GetInstallReferrer(3));
    }
};

TEST_F(InstallReferrer, TheTimesAreTheAnswersLastTwoParts) {
    // The split is made from the right, so commas inside the referrer survive: "a=1,2,b,60,120"
    // keeps "a=1,2,b". A time that is no number or out of range becomes 1970; 253402300799 is the
    // last second of the year 9999, and one more is too many. An empty answer leaves both times at
    // year 1.
    const std::pair<std::string, std::string> cases[]{
        {"a=1,86400,90000", "a=1|1970-01-02 00:00:00|1970-01-02 01:00:00"},
        {"a=1,2,b,60,120", "a=1,2,b|1970-01-01 00:01:00|1970-01-01 00:02:00"},
        {"a,soon,", "a|1970-01-01 00:00:00|1970-01-01 00:00:00"},
        {"a,253402300800,-1e30", "a|1970-01-01 00:00:00|1970-01-01 00:00:00"},
        {"a,253402300799,nan", "a|9999-12-31 23:59:59|1970-01-01 00:00:00"},
        {"", "|0001-01-01 00:00:00|0001-01-01 00:00:00"},
    };
    for (const auto& [answer, expected] : cases) {
        const auto [referrer, click, install] = Ask(answer);
        EXPECT_EQ(referrer + "|" + click.ToString() + "|" + install.ToString(), expected);
    }
    EXPECT_THROW(Ask("a,1"), engine::Failure);
}

TEST_F(InstallReferrer, APluginThatDoesNotAnswerFailsAtTheLimitAndLeavesNothingBehind) {
    // Even a plugin that throws is waited for until the limit of 3 seconds. Only the throwing one
    // is logged, hence the single line at the end.
    for (const StandInMode mode : {StandInMode::Silent, StandInMode::Throw}) {
        assembly->referrer.mode = mode;
        const double start = Time::UnscaledNow();
        EXPECT_THROW(Ask("a,1,2"), engine::Failure);
        EXPECT_NEAR(Time::UnscaledNow() - start, 3, 0.04);
        EXPECT_FALSE(engine::Scene::Find<InstallReferrerReceiver>());
    }
    EXPECT_EQ(log.Count("Kitebase.InstallReferrer.GetReferrer : "), 1);
}

TEST_F(InstallReferrer, TheLimitHoldsWhenTheClockIsSetMeanwhile) {
    assembly->referrer.mode = StandInMode::Silent;
    // Set back by an hour or ahead by a day after one second, the clock must not stretch or cut
    // the wait, which is measured in unscaled game time.
    for (const double jump : {-3'600.0, 86'400.0}) {
        const double start = Time::UnscaledNow();
        Task<std::string> asking = InstallReferrerReceiver::GetInstallReferrer(3);
        Seconds(1);
        clock.SetUtcNow(clock.UtcNow().AddSeconds(jump));
        ASSERT_TRUE(Until([&asking] { return asking.IsDone(); })) << jump;
        EXPECT_THROW(asking.TakeResult(), engine::Failure);
        EXPECT_NEAR(Time::UnscaledNow() - start, 3, 0.04) << jump;
    }
}

TEST_F(InstallReferrer, EachAnswerReachesItsOwnQuestionAndNoLimitWaitsOn) {
    assembly->referrer.mode = StandInMode::Silent;
    // A limit of 0 means none: this question stays open, and the answer to the second one must not
    // reach it.
    const Task<std::string> endless = InstallReferrerReceiver::GetInstallReferrer(0);
    assembly->referrer.mode = StandInMode::Answer;
    EXPECT_EQ(Ask("second,1,2").referrer, "second");
    Seconds(10);
    EXPECT_FALSE(endless.IsDone());
}

TEST_F(InstallReferrer, TheReportWritesItsDatesAsTheServerReadsThem) {
    const std::string id = http.CreateAccount().generate_id;
    const auto [referrer, click, install] = Ask("a=1&b=2,0,1700000000");
    Finish(InstallReferrerManager(Url::Main()).InsertInstallReferrer(id, referrer, click, install));
    // The hour has no leading zero (0:00:00), while month and day do. 1700000000 seconds after
    // 1970 is 2023/11/14 22:13:20.
    const engine::FormFields form{{"generate_id", id},
                                  {"referrer", "a=1&b=2"},
                                  {"click_datetime", "1970/01/01 0:00:00"},
                                  {"install_begin_datetime", "2023/11/14 22:13:20"}};
    EXPECT_EQ(http.Last("/Android/InstallReferrer/InsertInstallReferrerHistory").body,
              engine::HttpRequest::Form("", form, 0).body);

    http.Fail(support::DirectHttpClient::Fault::Refuse);
    EXPECT_ANY_THROW(Finish(InstallReferrerManager(Url::Main()).InsertInstallReferrer(id, referrer, click, install)));
}

} // namespace
