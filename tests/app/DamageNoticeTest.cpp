/*
 * Checks the language and the layout of the four damage notices. Each case starts a run with a
 * system language and perhaps a stored one, asks for all four texts, and compares how they begin
 * and end. It then checks that the run's language is the one that the notices used.
 */
#include "app/DamageNotice.h"

#include "foundation/data/Data.h"
#include "support/GameStage.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using services::SystemLanguage;
using testing::EndsWith;
using testing::StartsWith;

using DamagedDataNotice = support::GameTest;

TEST_F(DamagedDataNotice, SpeaksTheStoredLanguageOrElseTheOneThatAFirstStartTakes) {
    struct Case {
        SystemLanguage system;
        std::optional<Language> stored;
        Language shown;
    };
    // With nothing stored, Japanese is kept and French falls back to English. In the last two
    // cases the stored language contradicts the system's, so only a notice that prefers the stored
    // one passes.
    const Case cases[] = {
        {SystemLanguage::Japanese, std::nullopt, Language::Japanese},
        {SystemLanguage::French, std::nullopt, Language::English},
        {SystemLanguage::English, Language::Japanese, Language::Japanese},
        {SystemLanguage::Japanese, Language::English, Language::English},
    };
    // Whatever the file or folder is called, it is shown as it stands.
    const std::string keptAs = "/home/ゆき/{0}/save.db.damaged";
    for (const auto& [system, stored, shown] : cases) {
        // The save is emptied before the new run, or the language kept by the previous case would
        // count as stored.
        save.saved.clear();
        NewRun();
        device.language = system;
        if (stored) {
            Data::SetLanguage(*stored);
        }
        const std::string saveText = DamageNotice::Save(keptAs);
        const std::string serverText = DamageNotice::Server(keptAs);
        const std::string offlineText = DamageNotice::ServerOffline(keptAs);
        const std::string heldText = DamageNotice::ServerHeld(keptAs);
        if (shown == Language::Japanese) {
            EXPECT_THAT(saveText, StartsWith("セーブデータが壊れていたため、\n"));
            EXPECT_THAT(serverText, StartsWith("ゲームに内蔵のサーバーのデータが壊れていたため、\n"));
            EXPECT_THAT(offlineText, StartsWith("ゲームに内蔵のサーバーを起動できませんでした。\n"));
            EXPECT_THAT(heldText, StartsWith("別のプログラムがゲームに内蔵のサーバーのデータを使っているため、\n"));
        } else {
            EXPECT_THAT(saveText, StartsWith("Your saved game was damaged, so a new one begins.\n"));
            EXPECT_THAT(serverText, StartsWith("The game's own server had damaged data,\n"));
            EXPECT_THAT(offlineText, StartsWith("The game's own server could not start,\n"));
            EXPECT_THAT(heldText, StartsWith("Another program is using the data of the game's own server,\n"));
        }
        for (const std::string& text : {saveText, serverText, offlineText, heldText}) {
            // The path must stand alone on the last line, in either language.
            EXPECT_THAT(text, EndsWith("\n" + keptAs));
        }
        // A first start keeps the language that its first screen spoke.
        EXPECT_EQ(Data::Language(), shown);
    }
}

} // namespace
} // namespace app
