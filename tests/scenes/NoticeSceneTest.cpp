/*
 * Runs the notice program by itself and checks what stands on its screen: the wait, the notices in
 * their order, and the room that a tall one takes. Texts go in through Wait and Tell, and are read
 * back from the visible nodes.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/Geometry.h"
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
    // A wait is nothing to be dismissed, so it leaves IsDone true; an open notice makes it false.
    EXPECT_TRUE(notices->IsDone());

    const auto shown = [] {
        const Node dialog = FindVisible("StartupNotice Dialog");
        // Empty when no dialog shows, which the last check relies on.
        return dialog ? FindVisible("Body", dialog).GetInChildren<ui::Text>()->GetText() : std::string();
    };
    notices->Tell("first");
    // Told while the first is still open, so it has to queue up behind it.
    notices->Tell("second");
    Seconds(1);
    EXPECT_FALSE(FindVisible("Waiting"));
    EXPECT_EQ(shown(), "first");
    EXPECT_FALSE(notices->IsDone());

    Tap(FindVisible("Ok"));
    // Waited for, since the change of dialogs may take some frames after the tap.
    ASSERT_TRUE(Until([&] { return shown() == "second"; }));
    EXPECT_FALSE(notices->IsDone());
    Tap(FindVisible("Ok"));
    ASSERT_TRUE(Until([&] { return notices->IsDone(); }));
    EXPECT_EQ(shown(), "");
}

TEST_F(NoticeScene, ATallNoticeLeavesTheLogoWholeAndFitsTheScreen) {
    run->Launch(scenes::NoticeProgram());
    const Ref<StartupNotices> notices = engine::Scene::Find<StartupNotices>();
    std::string tall = "1";
    for (int line = 2; line <= 16; ++line) {
        tall += "\n" + std::to_string(line);
    }
    notices->Tell(tall);
    Seconds(1);
    const engine::Rect logo = ui::detail::CanvasBounds(FindVisible("Logo"));
    const engine::Rect frame = ui::detail::CanvasBounds(FindVisible("Frame", FindVisible("StartupNotice Dialog")));
    // Canvas y grows upwards from the middle, so the frame's top is its Max and the screen's lower
    // edge is minus half the height.
    EXPECT_LE(frame.Max().y, logo.Min().y) << "the notice covers the logo";
    EXPECT_GE(frame.Min().y, -ui::CanvasSize.y / 2) << "the notice runs off the screen";
}

} // namespace
