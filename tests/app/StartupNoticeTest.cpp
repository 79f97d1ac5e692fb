#include "app/StartupNotice.h"

#include "foundation/data/Data.h"
#include "scenes/Texts.h"
#include "support/GameStage.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using services::SystemLanguage;
using testing::EndsWith;
using testing::StartsWith;

using StartupNoticeText = support::GameTest;

TEST_F(StartupNoticeText, SpeaksTheStoredLanguageOrElseTheOneThatAFirstStartTakes) {
    struct Case {
        SystemLanguage system;
        std::optional<Language> stored;
        Language shown;
    };
    const Case cases[] = {
        {SystemLanguage::Japanese, std::nullopt, Language::Japanese},
        {SystemLanguage::French, std::nullopt, Language::English},
        {SystemLanguage::English, Language::Japanese, Language::Japanese},
        {SystemLanguage::Japanese, Language::English, Language::English},
    };
    // Whatever the file or folder is called, it is shown as it stands.
    const std::string keptAs = "/home/ゆき/{0}/save.db.damaged";
    for (const auto& [system, stored, shown] : cases) {
        save.saved.clear();
        NewRun();
        device.language = system;
        if (stored) {
            Data::SetLanguage(*stored);
        }
        const std::string saveText = StartupNotice{text::DamagedSave, keptAs}.Text();
        const std::string serverText = StartupNotice{text::DamagedServerData, keptAs}.Text();
        const std::string offlineText = StartupNotice{text::ServerOffline, keptAs}.Text();
        const std::string heldText = StartupNotice{text::HeldSave, keptAs}.Text();
        const std::string readOnlyText = StartupNotice{text::ReadOnlySave, keptAs}.Text();
        const std::string serverHeldText = StartupNotice{text::ServerHeld, keptAs}.Text();
        if (shown == Language::Japanese) {
            EXPECT_THAT(saveText, StartsWith("セーブデータが壊れていたため、"));
            EXPECT_THAT(serverText, StartsWith("ゲームに内蔵のサーバーのデータが"));
            EXPECT_THAT(offlineText, StartsWith("ゲームに内蔵のサーバーを"));
            EXPECT_THAT(heldText, StartsWith("別のプログラムがセーブデータを"));
            EXPECT_THAT(readOnlyText, StartsWith("セーブデータが読み取り専用に"));
            EXPECT_THAT(serverHeldText, StartsWith("別のプログラムが\nゲームに内蔵のサーバーの"));
        } else {
            EXPECT_THAT(saveText, StartsWith("Your saved game was damaged, so a new one begins."));
            EXPECT_THAT(serverText, StartsWith("The game's own server had damaged data,"));
            EXPECT_THAT(offlineText, StartsWith("The game's own server could not start,"));
            EXPECT_THAT(heldText, StartsWith("Another program is using your saved game,"));
            EXPECT_THAT(readOnlyText, StartsWith("Your saved game is read-only,"));
            EXPECT_THAT(serverHeldText, StartsWith("Another program is using the data\nof the game's own server,"));
        }
        for (const std::string& text : {saveText, serverText, offlineText, heldText, readOnlyText, serverHeldText}) {
            EXPECT_THAT(text, EndsWith("\n" + keptAs));
        }
        // A first start keeps the language that its first screen spoke.
        EXPECT_EQ(Data::Language(), shown);
    }
}

} // namespace
} // namespace app
