#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/dialog/StartupNotices.h"
#include "scenes/Program.h"
#include "support/GameStage.h"

namespace {

using NoticeScene = support::GameTest;

TEST_F(NoticeScene, ShowsTheNoticesOneAfterAnotherInPlaceOfTheWait) {
    run->Launch(scenes::NoticeProgram());
    const Ref<StartupNotices> notices = engine::Scene::Find<StartupNotices>();
    notices->Wait("for another program");
    Frames(1);
    EXPECT_TRUE(FindVisible("Waiting"));
    EXPECT_EQ(FindVisible("WaitingFor Label").Get<ui::Text>()->GetText(), "for another program");
    EXPECT_TRUE(notices->IsDone());

    const auto shown = [] {
        const Node dialog = FindVisible("StartupNotice Dialog");
        return dialog ? FindVisible("Body", dialog).GetInChildren<ui::Text>()->GetText() : std::string();
    };
    notices->Tell("first");
    notices->Tell("second");
    Seconds(1);
    EXPECT_FALSE(FindVisible("Waiting"));
    EXPECT_EQ(shown(), "first");
    EXPECT_FALSE(notices->IsDone());

    Tap(FindVisible("Ok"));
    ASSERT_TRUE(Until([&] { return shown() == "second"; }));
    EXPECT_FALSE(notices->IsDone());
    Tap(FindVisible("Ok"));
    ASSERT_TRUE(Until([&] { return notices->IsDone(); }));
    EXPECT_EQ(shown(), "");
}

} // namespace
