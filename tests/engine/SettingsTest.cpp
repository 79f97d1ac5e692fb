/*
 * Checks that settings can be overridden for the length of one run, and that a missing file or a
 * value of the wrong type raises an error that names the file.
 */
#include "engine/assets/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "support/Fixture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using SettingsFile = support::EngineTest;
using testing::HasSubstr;

TEST_F(SettingsFile, AnOverrideLastsForOneRun) {
    const Settings settings("Url");
    settings.Override("isTesting", true);
    settings.Override("spots.0.interval", 3);
    EXPECT_TRUE(settings.GetBool("isTesting"));
    EXPECT_EQ(settings.Count("spots"), 1);
    EXPECT_EQ(settings.GetFloat("spots.0.interval"), 3);

    NewRun();
    EXPECT_FALSE(settings.GetBool("isTesting"));
    EXPECT_FALSE(settings.Has("spots.0.interval"));
}

TEST_F(SettingsFile, AFaultNamesItsPlaceAndEndsTheGame) {
    EXPECT_THAT([] { Settings("Url").GetInt("production"); },
                testing::ThrowsMessage<Assets::Broken>(HasSubstr("Url.json: \"production\" must be a whole number")));

    // Guarded keeps the error from leaving the call and turns it into a logged fault, so the test
    // can go on to look at the log and at the aborted state.
    Log::Guarded([] { Settings("Absent").Has("anything"); });
    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(HasSubstr("settings/Absent.json")));
    EXPECT_TRUE(Application::IsAborted());
}

} // namespace
} // namespace engine
