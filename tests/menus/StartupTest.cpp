#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "menus/startup/ATTFirst.h"
#include "menus/startup/MeasureManager.h"
#include "menus/startup/UpdateInductionManager.h"
#include "server/wire/records/base/UpdateMpo.h"
#include "server/wire/records/user/MainMpo.h"
#include "support/SceneFixture.h"

namespace {

using Fault = support::DirectHttpClient::Fault;
using Kitebase::Api::Shared::Base::UpdateMpo;
using Status = UpdateInductionManager::InductionStatus;
using Velloran::Api::Shared::Main::MainMpo;

class Startup : public support::SceneFixture {
protected:
    /// Quits properly, and launches again on the same save.
    void Relaunch() {
        run->Quit();
        NewRun();
        Launch();
    }

    MainMpo Reply(const std::string& generateId, const std::string& publicId) const {
        MainMpo reply;
        reply.baseParam.emplace().server_datetime = clock.UtcNow();
        reply.userMpo.emplace().generate_id = generateId;
        reply.userMpo->public_id = publicId;
        return reply;
    }

    static UpdateMpo Rule(const std::string& min, const std::string& max, bool force = false) {
        UpdateMpo rule;
        rule.store_ver = "2.0.0";
        rule.min_ver = min;
        rule.max_ver = max;
        rule.force = force;
        return rule;
    }

    void Background(double seconds) {
        run->SetPaused(true);
        clock.Advance(seconds);
        run->SetPaused(false);
    }
};

TEST_F(Startup, AFirstLaunchRegistersAndTheNextLogsIn) {
    device.language = services::SystemLanguage::Japanese;
    http.master.general.front().int1 = 7;
    Launch();
    ASSERT_TRUE(Reaches(SceneName::Title));
    EXPECT_EQ(http.Last("Main/Register").Field("language"), "Japanese");
    EXPECT_EQ(Words("StartTutorial"), "レッスン開始");
    EXPECT_EQ(ServerSave::LifeMax(), 7);
    EXPECT_EQ(Data::BootCount(), 1);
    const std::string id = Data::GenerateId();

    NewRun();
    Launch();
    ASSERT_TRUE(Reaches(SceneName::Title));
    EXPECT_EQ(http.Count("Main/Register"), 1);
    EXPECT_EQ(http.Last("Main/Login").Field("generate_id"), id);
    EXPECT_EQ(http.Last("Main/UpdateUser").Field("generate_id"), id);
    EXPECT_EQ(Data::BootCount(), 2);
}

TEST_F(Startup, ABadServerOnlyDelaysTheTitleBehindTheLogoAndTheSpinner) {
    for (const Fault fault : {Fault::Refuse, Fault::Hang, Fault::Rubbish}) {
        SCOPED_TRACE(static_cast<int>(fault));
        NewRun();
        log.lines.clear();
        http.Fail(fault);
        Launch();
        const auto showsSplash = [] { return FindVisible("Logo") && FindVisible("Spinner"); };
        ASSERT_TRUE(Until([&] { return !showsSplash(); }, 11));
        EXPECT_EQ(engine::Scene::ActiveName(), "Title");
        EXPECT_EQ(log.Count("MainManager.UserCheck : 登録失敗"), 1);
        EXPECT_FALSE(Data::IsRegistered());
        EXPECT_EQ(Data::BoosterLife(), 3);
    }
    EXPECT_EQ(http.Count("Main/UpdateUser"), 0);
}

TEST_F(Startup, AReplyThatNamesNoAccountLeavesTheStoredOneAlone) {
    MainMpo noUser = Reply("", "");
    noUser.userMpo.reset();
    for (MainMpo reply : {noUser, Reply("", "other"), Reply("other", "")}) {
        NewRun();
        log.lines.clear();
        Data::RegisterUser("private", "public");
        reply.masterMpo.emplace().generalMpoes = {{{.id = 1, .int1 = 9}}};
        http.AnswerRecord(reply, "Main/Login");
        LaunchAsRegular();
        EXPECT_EQ(log.Count("MainManager.UserCheck : ログイン失敗"), 1);
        EXPECT_EQ(Data::GenerateId() + Data::PublicId(), "privatepublic");
        EXPECT_EQ(ServerSave::LifeMax(), 5);
    }
}

TEST_F(Startup, MissingMasterRowsAreLoggedAndKeepTheStoredValues) {
    ServerSave::SetGachaPrice(70);
    MainMpo reply = Reply("private", "public");
    reply.masterMpo.emplace();
    http.AnswerRecord(reply, "Main/Register");
    LaunchAsRegular();
    EXPECT_EQ(log.Count("the general rows are missing"), 1);
    EXPECT_EQ(log.Count("AdManager error: Data is null"), 1);

    reply.masterMpo->generalMpoes = {{{.id = 1, .int1 = 2, .int2 = 2, .int3 = 2},
                                      {.id = 99, .int1 = 1},
                                      {.id = 3, .int1 = 15},
                                      {.id = 5, .int1 = 30},
                                      {.id = 1, .int1 = 4, .int2 = 600, .int3 = 25}}};
    http.AnswerRecord(reply, "Main/Login");
    Relaunch();
    ASSERT_TRUE(Reaches(SceneName::Title));
    EXPECT_EQ(log.Count("general row 2 is missing"), 1);
    EXPECT_EQ((std::vector{ServerSave::LifeMax(), ServerSave::LifeRecoveryTime(), ServerSave::LifePurchasePrice(),
                           ServerSave::GachaPrice(), ServerSave::ScoreArrivalInterval(), ServerSave::NoticeDay()}),
              (std::vector{4, 600, 25, 70, 15, 30}));
}

TEST_F(Startup, BoostersAreGrantedOnceToNewPlayersAndToThoseOfTheFirstVersion) {
    const std::pair<const char*, int> cases[]{{"", 3},       {"1.0.0", 3},  {"1.0", 3}, {"1.0.1", 1},
                                              {"1.0.10", 1}, {"0.beta", 1}, {"0", 1}};
    for (const auto& [stored, boosters] : cases) {
        SCOPED_TRACE(stored);
        NewRun();
        Data::SetAppVer(stored);
        Data::SetBoosterServe(1);
        LaunchAsRegular();
        EXPECT_EQ(Data::BoosterServe(), boosters);

        Data::SetBoosterServe(0);
        Relaunch();
        ASSERT_TRUE(Reaches(SceneName::Title));
        EXPECT_EQ(Data::BoosterServe(), 0);
    }
    EXPECT_EQ(log.Count("is not a version number"), 2);
}

TEST_F(Startup, AGameStartedInALaterSceneComesBackToItAndPlaysItOnce) {
    LaunchAsRegular(SceneName::Game);
    EXPECT_TRUE(Data::IsRegistered());
    EXPECT_EQ(Data::TotalPlayCount(), 1);
}

TEST_F(Startup, ABrokenConsentStepStillLeadsOn) {
    Enter(SceneName::Title, [](Node scene) { scene.AddChild("ATTFirst").Add<ATTFirst>(ATTFirst::View{}); });
    EXPECT_EQ(log.Count("ATTFirst error: "), 1);
    EXPECT_EQ(engine::Scene::ActiveName(), "Main");
}

// The update prompt

TEST_F(Startup, TheFirstRecordThatCoversTheVersionDecidesThePrompt) {
    struct Case {
        std::vector<UpdateMpo> rules;
        Status status;
    };
    const Case cases[]{
        {{Rule("1.0.0", "1.0.5"), Rule("1.0.0", "1.0.9", true)}, Status::Show},
        {{Rule("1.0.4", "1.0.9"), Rule("", ""), Rule("1.0.3", "1.0.3", true)}, Status::ForceShow},
        {{Rule("1.0.3", "")}, Status::Show},
        {{Rule("1.0.2", "")}, Status::None},
        {{Rule("", "1.0.10")}, Status::Show},
        {{Rule("", "1.0")}, Status::None},
        {{Rule("", "2.x"), Rule("", "2.0", true)}, Status::None},
    };
    device.version = "1.0.3";
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        NewRun();
        EXPECT_EQ(UpdateInductionManager::CheckInduction(each.rules, {}), each.status != Status::None);
        EXPECT_EQ(*UpdateInductionManager::Status, each.status);
    }
    EXPECT_EQ(log.Count("UpdateInductionManager CheckInduction error: "), 1);
}

TEST_F(Startup, AnOptionalPromptHoldsStartUpUntilItIsClosedAndReturnsWithTheNextLaunch) {
    http.master.updates = {Rule("", "9.0")};
    Launch();
    Click("Update");
    EXPECT_NE(Words("UpdateTitle Dialog").find("Version 2.0.0"), std::string::npos);
    ASSERT_EQ(device.openedUrls.size(), 1U);
    EXPECT_TRUE(device.openedUrls.front().ends_with(device.AppIdentifier()));
    EXPECT_FALSE(Reaches(SceneName::Title, 2));

    Click("Later");
    ASSERT_TRUE(Reaches(SceneName::Title));
    EXPECT_FALSE(UpdateInductionManager::CheckInduction(http.master.updates, {}));
    EXPECT_FALSE(FindVisible("Update"));

    Relaunch();
    Click("Later");
}

TEST_F(Startup, AForcedPromptEndsStartUpUntilTheGameIsUpdated) {
    http.master.updates = {Rule("", device.version, true)};
    Launch();
    Click("Update");
    Back();
    EXPECT_FALSE(Reaches(SceneName::Title, 2));
    EXPECT_TRUE(FindVisible("Update"));
    EXPECT_FALSE(FindVisible("Later"));
    EXPECT_EQ(Data::AppVer(), "");

    device.version = "99.0.0";
    Relaunch();
    EXPECT_TRUE(Reaches(SceneName::Title));
}

// Play time and boots

TEST_F(Startup, AReturnCountsAsABootTwentySecondsAfterTheLastCountedOne) {
    LaunchAsRegular();
    Seconds(5);
    Background(10);
    EXPECT_EQ(Data::BootCount(), 1);
    Seconds(4);
    Background(2);
    EXPECT_EQ(Data::BootCount(), 2);
    Background(19);
    EXPECT_EQ(Data::BootCount(), 2);

    clock.Advance(60);
    Data::SetPlayTime(500);
    engine::Scene::Find<MeasureManager>()->Initialize(true);
    EXPECT_EQ(*MeasureManager::PlayTime, 500);
    EXPECT_EQ(Data::BootCount(), 2) << "a save that is taken over is no start";
}

TEST_F(Startup, PlayTimeStaysExactAfterHundredsOfHoursAndIsSavedInWholeSeconds) {
    constexpr int Before = 200 * 3600;
    Data::SetPlayTime(Before);
    LaunchAsRegular();
    Seconds(12);
    Time::SetScale(0);
    Seconds(9);
    EXPECT_NEAR(*MeasureManager::PlayTime, Before + Time::Now(), 0.02);

    NewRun();
    EXPECT_EQ(Data::PlayTime(), Before + 10) << "a killed game keeps the last periodic save";
    Launch();
    Seconds(3.5);
    Relaunch();
    EXPECT_EQ(Data::PlayTime(), Before + 13);
}

} // namespace
