/*
 * Checks every listed start-up notice in each language case. A notice is built from a text key and
 * a path, and its text must begin in the expected language and end with the path on a line of its
 * own. The language must then be the run's own as well.
 */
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
    // The first two cases have nothing stored, so the system decides, with English for French. The
    // last two store the opposite of the system's language, which must win.
    const Case cases[] = {
        {SystemLanguage::Japanese, std::nullopt, Language::Japanese},
        {SystemLanguage::French, std::nullopt, Language::English},
        {SystemLanguage::English, Language::Japanese, Language::Japanese},
        {SystemLanguage::Japanese, Language::English, Language::English},
    };
    struct Notice {
        scenes::TextKey text;
        const char* japanese;
        const char* english;
    };
    // Only the opening words are listed, enough to tell the notices and languages apart. A line
    // break within them is part of what is compared.
    const Notice notices[] = {
        {text::DamagedSave, "セーブデータが壊れていたため、", "Your saved game was damaged, so a new one begins."},
        {text::DamagedServerData, "ゲームに内蔵のサーバーのデータが", "The game's own server had damaged data,"},
        {text::ServerOffline, "ゲームに内蔵のサーバーを", "The game's own server could not start,"},
        {text::HeldSave, "別のプログラムがセーブデータを", "Another program is using your saved game,"},
        {text::ReadOnlySave, "セーブデータが読み取り専用に", "Your saved game is read-only,"},
        {text::ServerHeld, "別のプログラムが\nゲームに内蔵のサーバーの",
         "Another program is using the data\nof the game's own server,"},
    };
    // Whatever the file or folder is called, it is shown as it stands.
    const std::string keptAs = "/home/ゆき/{0}/save.db.damaged";
    for (const auto& [system, stored, shown] : cases) {
        // Each case would otherwise inherit the language that the one before it left in the save.
        save.saved.clear();
        NewRun();
        device.language = system;
        if (stored) {
            Data::SetLanguage(*stored);
        }
        for (const auto& [key, japanese, english] : notices) {
            const std::string text = StartupNotice{key, keptAs}.Text();
            // The key's name tells which notice failed, as the loop goes on after a failure.
            EXPECT_THAT(text, StartsWith(shown == Language::Japanese ? japanese : english)) << key.name;
            EXPECT_THAT(text, EndsWith("\n" + keptAs)) << key.name;
        }
        // A first start keeps the language that its first screen spoke.
        EXPECT_EQ(Data::Language(), shown);
    }
}

} // namespace
} // namespace app
