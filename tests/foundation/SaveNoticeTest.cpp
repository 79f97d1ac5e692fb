#include "foundation/dialog/SaveNotice.h"

#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/localization/Localization.h"
#include "support/GameStage.h"

namespace {

using Kitebase::Localization::Localization;
using SaveNoticeTest = support::GameTest;

/// The heading of the notice on the screen, or nothing.
std::string Shown() {
    for (const char* heading : {"SaveFailingTitle Label", "SaveWorksAgainTitle Label"}) {
        if (const Node label = support::Stage::FindVisible(heading)) {
            return label.Get<ui::Text>()->GetText();
        }
    }
    return {};
}

TEST_F(SaveNoticeTest, TellsOnceThatSavingFailsAndAgainWhenItWorks) {
    device.language = services::SystemLanguage::Japanese;
    LaunchAsRegular();
    Seconds(30);
    EXPECT_EQ(Shown(), "");

    save.diskFull = true;
    Data::GetCoin(500, Velloran::Api::Shared::History::GetCoinType::Present);
    ASSERT_TRUE(Until([] { return !Shown().empty(); }, 30));
    EXPECT_EQ(Shown(), "進行状況を保存できません");
    Seconds(SaveNotice::ShownSeconds);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Until([] { return !Shown().empty(); }, 60)) << "it is told once";

    Data::SetLanguage(Language::English);
    Localization::Initialize(static_cast<int>(Language::English));
    save.diskFull = false;
    ASSERT_TRUE(Until([] { return !Shown().empty(); }, 30));
    EXPECT_EQ(Shown(), "Saving works again");
    EXPECT_EQ(save.saved.at(std::string(Data::CoinCountSave)), engine::PrefsStore::Value(Data::CoinCount()));
}

} // namespace
