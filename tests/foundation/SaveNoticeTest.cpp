/*
 * Plays the game against a store that refuses to save and reads the notices that appear. Each test
 * launches the game, breaks the store through `save`, changes the coins so that there is something
 * to save, and waits for a heading to become visible. Shown tells which heading is up, and Said
 * gathers the whole wording.
 */
#include "foundation/dialog/SaveNotice.h"

#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/localization/Localization.h"
#include "support/GameStage.h"

#include <gmock/gmock.h>

namespace {

using Kitebase::Localization::Localization;
using SaveNoticeTest = support::GameTest;

/// The heading of the notice on the screen, or nothing.
std::string Shown() {
    // At most one heading is returned, the failure first; an empty string means that neither is
    // visible, which the waits below rely on.
    for (const char* heading : {"SaveFailingTitle Label", "SaveWorksAgainTitle Label"}) {
        if (const Node label = support::Stage::FindVisible(heading)) {
            return label.Get<ui::Text>()->GetText();
        }
    }
    return {};
}

/// All that the notice, or the node of that name, says.
std::string Said(std::string_view notice = "Save Notice") {
    std::string words;
    support::Stage::FindVisible(notice).Visit([&words](Node node) {
        // Labels in inactive parts of the notice are left out, so Said holds only what a player
        // could read.
        if (const auto label = node.Get<ui::Text>(); label && node.IsActiveInHierarchy()) {
            words += label->GetText() + "\n";
        }
    });
    return words;
}

TEST_F(SaveNoticeTest, TellsOnceThatSavingFailsAndAgainWhenItWorks) {
    device.language = services::SystemLanguage::Japanese;
    LaunchAsRegular();
    Seconds(30);
    EXPECT_EQ(Shown(), "");

    save.diskFull = true;
    // The coins are granted after the disk is full, so it is this change that cannot be saved.
    Data::GetCoin(500, Velloran::Api::Shared::History::GetCoinType::Present);
    ASSERT_TRUE(Until([] { return !Shown().empty(); }, 30));
    EXPECT_EQ(Shown(), "進行状況を保存できません");
    Seconds(SaveNotice::ShownSeconds);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Until([] { return !Shown().empty(); }, 60)) << "it is told once";

    // Both languages are set, since the notice's text comes from Localization while Data keeps its
    // own setting.
    Data::SetLanguage(Language::English);
    Localization::Initialize(static_cast<int>(Language::English));
    save.diskFull = false;
    ASSERT_TRUE(Until([] { return !Shown().empty(); }, 30));
    EXPECT_EQ(Shown(), "Saving works again");
    // The coins granted while the disk was full must have reached the store, not just the notice
    // the screen.
    EXPECT_EQ(save.saved.at(std::string(Data::CoinCountSave)), engine::PrefsStore::Value(Data::CoinCount()));
}

TEST_F(SaveNoticeTest, NamesAnotherProgramThatHoldsTheSaveAndNotTheStorage) {
    for (const Language language : {Language::English, Language::Japanese}) {
        NewRun();
        device.language =
            language == Language::Japanese ? services::SystemLanguage::Japanese : services::SystemLanguage::English;
        // Saved values outlive NewRun, so without this the Japanese pass would start from the
        // English pass's save.
        save.saved.clear();
        LaunchAsRegular();
        // The hold begins only after the launch, so the game has started normally before its
        // saving is blocked.
        save.held = true;
        Data::GetCoin(500, Velloran::Api::Shared::History::GetCoinType::Present);
        ASSERT_TRUE(Until([] { return !Shown().empty(); }, 30));
        const std::string said = Said();
        EXPECT_THAT(said, testing::HasSubstr(language == Language::Japanese ? "別のプログラム" : "Another program"));
        // A held save must not be blamed on a lack of space, which would send the player to free
        // storage in vain.
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(language == Language::Japanese ? "空き容量" : "storage")));
        save.held = false;

        // A quit that waits for it says so over the screen, without a frame to play.
        SaveNotice::TellHeldAtQuit();
        EXPECT_THAT(Said("Held At Quit"), testing::HasSubstr(language == Language::Japanese
                                                                 ? "保存中…\n別のプログラムが"
                                                                 : "Saving… another program is using your saved game"));
    }
}

} // namespace
