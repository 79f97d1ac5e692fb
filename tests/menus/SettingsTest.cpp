/*
 * Checks the settings and the dialogs around them: switches, account deletion, the exit dialog,
 * the contact mail, the rating prompt and the reminders. Most tests build only these dialogs on a
 * bare title scene, click through them and then read Data, the opened links or the requests that
 * reached the test server. Values from ServerSave and Prefs are set before the dialog or button
 * that reads them is used. The reminder tests need no scene and read back the file in which
 * scheduled notices are written.
 */
#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/sound/SoundManager.h"
#include "menus/contact/ContactManager.h"
#include "menus/rating/AppRateController.h"
#include "menus/reminder/LocalNotification.h"
#include "menus/settings/DeleteAccountPanel.h"
#include "menus/settings/SettingManager.h"
#include "scenes/kit/Screen.h"
#include "scenes/settings/RatingPrompt.h"
#include "scenes/settings/SettingsDialogs.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using engine::DateTime;
using Kitebase::Sound::SoundManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Velloran::Api::Shared::User::AccountStatus;

/// The title's buttons are not under test, so the scene opens with the settings showing.
void BuildScene(Node scene) {
    const Node canvas = scenes::widgets::Screen(scene).dialogs;
    // The callback looks the manager up when it is called, so nothing has to exist yet while the
    // dialogs are being built.
    scenes::BuildSettingsDialogs(canvas, [] { engine::Scene::Find<SettingManager>()->LanguageChenge(); }).open();
    scenes::BuildExitDialog(canvas);
    scenes::BuildRatingPrompt(canvas);
}

class SettingsTest : public support::SceneFixture {
protected:
    void EnterWithAccount() {
        const auto account = http.CreateAccount();
        // The account has to be registered before the scene is built, since the button for
        // deleting it is missing without one.
        Data::RegisterUser(account.generate_id, account.public_id);
        Enter(SceneName::Title, BuildScene);
    }

    static Node ShowExitDialog() {
        const Node dialog = engine::Scene::FindNode("QuitGame Dialog");
        // Switching the dialog off and on makes it lay itself out afresh from the values now
        // stored in ServerSave.
        dialog.SetActive(false);
        dialog.SetActive(true);
        return dialog;
    }
};

TEST_F(SettingsTest, SwitchesAreStoredAndTakeEffectAtOnce) {
    Enter(SceneName::Title, BuildScene);
    EXPECT_FALSE(FindVisible("DeleteAccount")) << "there is no account";

    Click("SoundEffects");
    // Two clicks on Music bring it back to its first state, while the single click on SoundEffects
    // leaves that one muted.
    Click("Music");
    Click("Music");
    Click("Reminders");
    EXPECT_TRUE(SoundManager::Mute::Se());
    EXPECT_FALSE(SoundManager::Mute::Bgm());
    EXPECT_FALSE(Data::Notification());
    EXPECT_FALSE(FindVisible("Mark", FindVisible("SoundEffects")));
    EXPECT_TRUE(FindVisible("Mark", FindVisible("Music")));

    Click("LanguageSetting");
    EXPECT_EQ(Words("LanguageSetting"), "言語|日本語");
    NewRun();
    EXPECT_EQ(Data::Language(), Language::Japanese);
}

TEST_F(SettingsTest, AFailedDeletionCanBeConfirmedAgainAndAnAcceptedOneIsStoredEvenAfterLeaving) {
    EnterWithAccount();
    http.Fail(support::DirectHttpClient::Fault::Refuse);
    for (const char* button : {"DeleteAccount", "Proceed", "Delete"}) {
        Click(button);
    }
    Seconds(1);
    EXPECT_EQ(log.Count("DeleteAccountPanel.ClickDeleteAccount 削除失敗"), 1);
    EXPECT_EQ(Data::AccountStatus(), AccountStatus::Normal);

    http.Heal();
    http.latencySeconds = 1;
    // No earlier button is needed: after the failure the last dialog is still open and can be
    // confirmed again.
    Click("Delete");
    // Leaves while the request waits out its second of latency, so the new status has to be stored
    // without the panel.
    engine::Scene::Load("PlayData");
    EXPECT_TRUE(Until([] { return Data::AccountStatus() == AccountStatus::RequestDelete; }));
}

TEST_F(SettingsTest, ADeletionCanBeCalledOffUntilItIsConfirmed) {
    EnterWithAccount();
    for (const char* button : {"DeleteAccount", "Proceed", "Cancel"}) {
        Click(button);
    }
    Seconds(0.5);
    EXPECT_FALSE(FindVisible("AreYouSure Dialog"));
    EXPECT_EQ(http.Count("DeleteAccountRequest"), 0);

    // Cancel went back one step only, so the first dialog is still there to proceed from.
    Click("Proceed");
    Click("Delete");
    Seconds(0.5);
    EXPECT_TRUE(FindVisible("RequestSent Dialog"));
    EXPECT_FALSE(FindVisible("DeleteAccount Dialog") || FindVisible("AreYouSure Dialog"));
    Click("Close");
    Seconds(0.5);
    EXPECT_FALSE(FindVisible("RequestSent Dialog"));
}

TEST_F(SettingsTest, TheStatusDialogsIgnoreTheBackKeyAndOfferToQuit) {
    for (const AccountStatus status : {AccountStatus::RequestDelete, AccountStatus::Deleted}) {
        // Each status gets a run of its own, so that the two quits are checked separately.
        NewRun();
        Enter(SceneName::Title, BuildScene);
        engine::Scene::Find<DeleteAccountPanel>()->OpenStatus(status);
        EXPECT_FALSE(DialogOpenClose::CloseDialog());
        Seconds(1);
        Click("QuitGame");
        EXPECT_TRUE(engine::Application::QuitRequested());
    }
}

TEST_F(SettingsTest, TheExitDialogMakesRoomForALinkOnlyWhenTheStoredListsMatch) {
    Enter(SceneName::Title, BuildScene);
    ServerSave::SetServerUrlButtonUse2(1);
    // The lists are split at the ● sign. Two Japanese titles against one English title do not
    // match, so the link stays hidden and the buttons keep their full width.
    ServerSave::SetServerButtonTitleString2("あ●い");
    ServerSave::SetServerButtonTitleStringEN2("a");
    // The first address ends in a spelled-out line break and the second in a real one; both have
    // to be stripped before a link is opened.
    ServerSave::SetServerButtonUrlString2("https://a.example\\r\\n●https://b.example\r\n");
    EXPECT_EQ(FindVisible("Yes", ShowExitDialog()).Size().x, 145);
    EXPECT_FALSE(FindVisible("Link"));

    ServerSave::SetServerButtonTitleStringEN2("a●b");
    EXPECT_EQ(FindVisible("Yes", ShowExitDialog()).LocalPosition().x, 130);
    Click("Link");
    // Either entry may be the one shown. Its title and address have to come from the same place in
    // their lists, so title "a" opens a.example.
    EXPECT_THAT(device.openedUrls, ElementsAre("https://" + Words("Link") + ".example"));
    Click("Yes");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(SettingsTest, TheContactMailCarriesTheCategoryAndThePublicIdOnly) {
    EnterWithAccount();
    Click("ContactUs");
    const auto input = FindVisible("Input").Get<ui::InputField>();
    // Nothing stands before the @ sign, so the form refuses to write a mail.
    input->SetText("@example.org");
    Click("WriteMail");
    Seconds(1);
    Click("WriteMail");
    EXPECT_EQ(Words("Error"), "Please enter the Gmail.");
    // The second refusal came one second after the first. At 1.7 seconds the message is gone, so
    // it ran from the first click.
    Seconds(0.7);
    EXPECT_FALSE(FindVisible("Error")) << "a second refusal does not extend the first";

    // The & has to be percent-encoded in the link; left as it is, it would end the body and begin
    // another mail parameter.
    input->SetText("a&b@example.org");
    FindVisible("Dropdown").Get<ui::Dropdown>()->SetValue(1);
    Click("WriteMail");
    Click("WriteMail");
    ASSERT_EQ(device.openedUrls.size(), 2U);
    const std::string& mail = device.openedUrls.back();
    // Writing twice gives the same mail, so nothing is appended to the text left over from the
    // first time.
    EXPECT_EQ(mail, device.openedUrls.front());
    EXPECT_THAT(
        mail,
        StartsWith(
            "mailto:support@example.com?subject=Quillspar%20%E3%80%90Item%20not%20received%E3%80%91&body=Please"));
    EXPECT_THAT(mail, HasSubstr(engine::PercentEncode(
                          "---------\n\nGmail    : a&b@example.com\nUserID   : " + Data::PublicId() + "\nVer ")));
    EXPECT_THAT(mail, Not(HasSubstr(Data::GenerateId())));
}

TEST_F(SettingsTest, TheContactFormKeepsItsCategoryAndWritesToTheStoredAddressIfThereIsOne) {
    Enter(SceneName::Title, BuildScene);
    Click("LanguageSetting");
    Click("ContactUs");
    const auto form = FindVisible("ContactUs Dialog").Get<ContactManager>();
    FindVisible("Input").Get<ui::InputField>()->SetText("name");
    FindVisible("Dropdown").Get<ui::Dropdown>()->SetValue(2);
    // Calls the form's handlers directly to make sure that none of them resets the category before
    // the dialog is closed and opened again.
    form->OnValueChengeToggle(1);
    form->OnValueChangedDropDown();
    form->OnValueChangedInputField();
    Click("Close");
    Click("ContactUs");

    form->SetMailAddress("");
    Click("WriteMail");
    EXPECT_FALSE(FindVisible("Error"));
    engine::Prefs::SetString("ContactManager.MailAddressKey", "help@example.org");
    Click("WriteMail");
    // There is exactly one link after two clicks, and it goes to the address stored in between.
    // The subject carries the category chosen before the form was closed.
    EXPECT_THAT(device.openedUrls, ElementsAre(StartsWith("mailto:help@example.org?subject=" +
                                                          engine::PercentEncode("Quillspar 【その他】") + "&body=")));
}

TEST_F(SettingsTest, AContactFormWithoutItsFieldsSendsNothing) {
    // An empty view leaves the form without input, dropdown or error text, so OpenMailer has to
    // cope with none of them being there.
    const auto form = Node::Create("Form").Add<ContactManager>(ContactManager::View());
    Frames();
    form->OpenMailer();
    EXPECT_THAT(device.openedUrls, ElementsAre());
    // Without an account both getters return their own names as placeholders.
    EXPECT_EQ(form->GenerateId() + form->PublicId(), "GenerateIdPublicId");
}

TEST_F(SettingsTest, TheRatingPromptOpensOnlyAtItsThresholdsWithAGoodTable) {
    struct Case {
        const char* types;
        int play;
        int score;
        bool opens;
    };
    for (const Case& each :
         {Case{"1,2,2,0,0", 9, 500, false}, Case{"1,2,2,0,0", 10, 499, false}, Case{" ", 10, 500, false},
          Case{"1,2,x,0,0", 10, 500, false}, Case{"1,2", 10, 500, false}, Case{"1,2,2,0,0", 10, 500, true}}) {
        // Stored data survives a new run, so the one case that sets the mark has to stay last.
        NewRun();
        Enter(SceneName::Title, BuildScene);
        AppRateController::Init(10, 500, each.types);
        engine::Scene::Find<AppRateController>()->AppRateOpenCheck(each.play, each.score);
        EXPECT_EQ(Data::IsAppRated(), each.opens) << each.types << ' ' << each.play << ' ' << each.score;
    }
}

TEST_F(SettingsTest, TheStarsLeadToTheStoreOrToHelpAndThePromptNeverReturns) {
    Enter(SceneName::Title, BuildScene);
    AppRateController::Init(0, 0, "1,2,2,0,0");
    const auto rating = engine::Scene::Find<AppRateController>();
    const auto rate = [&](int stars) {
        // Opening the prompt sets this mark, so it has to be cleared for each rating; otherwise
        // the prompt would stay shut.
        Data::SetIsAppRated(false);
        rating->AppRateOpenCheck(1, 1);
        Click("Rate");
        Tap(FindVisible("Stars").Children()[stars]); // The first child is the template.
        Click("Rate");
        Seconds(1);
    };
    rate(4);
    EXPECT_EQ(device.openedUrls.size(), 1U);
    // Called without clearing the mark, so the prompt has to stay closed although both limits are
    // 0.
    rating->AppRateOpenCheck(1, 1);
    EXPECT_FALSE(FindVisible("Rate"));
    rate(2);
    EXPECT_TRUE(FindVisible("RatingThanks Dialog"));
    // Still the single link from the four stars: two stars lead to the thanks dialog and not to
    // the store.
    EXPECT_EQ(device.openedUrls.size(), 1U);
}

class ReminderTest : public support::GameTest {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // The component is added by hand, because these tests load no scene that would bring it
        // along.
        Node::Create("LocalNotification").Add<LocalNotification>();
        Frames();
    }

    std::vector<std::string> Scheduled(const char* field) const {
        std::vector<std::string> values;
        std::ifstream file(dataFolder.Path() + "/reminders.jsonl");
        // If the file does not exist, the loop ends at once and the result is empty, which here
        // means that nothing is scheduled.
        for (std::string line; std::getline(file, line);) {
            values.push_back(nlohmann::json::parse(line).at(field));
        }
        return values;
    }
};

TEST_F(ReminderTest, LeavingSchedulesMorningsAndEveningsOnceAndReturningCancelsThem) {
    // One second past seven, today's morning notice is already missed. The first morning is
    // therefore tomorrow's, while the first evening is still today's; two days give two of each.
    clock.SetUtcNow(DateTime::Parse("2025-03-01 07:00:01").value());
    ServerSave::SetNoticeDay(2);
    // Losing the focus and being paused both count as leaving. The second must not add its notices
    // to those of the first.
    run->SetFocused(false);
    run->SetPaused(true);
    EXPECT_THAT(Scheduled("time"), ElementsAre("2025-03-02 07:00:00", "2025-03-01 19:00:00", "2025-03-03 07:00:00",
                                               "2025-03-02 19:00:00"));
    run->SetPaused(false);
    EXPECT_THAT(Scheduled("time"), ElementsAre());

    Data::SetNotification(false);
    // Quitting would normally schedule as well, but the stored switch is off.
    run->Quit();
    EXPECT_THAT(Scheduled("time"), ElementsAre());
}

TEST_F(ReminderTest, TooManyDaysFillThePlatformsLimitAndTheFirstDayNeverMentionsTheBonus) {
    // With two notices a day this number would overflow when doubled, so the day count has to be
    // limited before it is used.
    ServerSave::SetNoticeDay(std::numeric_limits<int>::max());
    run->Quit();
    const std::vector<std::string> texts = Scheduled("text");
    EXPECT_EQ(texts.size(), 500U);
    EXPECT_THAT(texts, testing::Contains(Kitebase::Localization::Localization::GetText("162")));
    // The key is asked for many times because the choice can vary from call to call; a single pass
    // would prove little.
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(LocalNotification::GetNoticeTextKey(false), "162");
    }
}

} // namespace
