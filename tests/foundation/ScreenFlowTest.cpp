/*
 * Drives dialogs, loading spinners and scene changes frame by frame and checks when they end and
 * what they block meanwhile. The dialog tests build their nodes on the fixture's canvas, then
 * open, close and tap them. The scene tests load empty scenes from a catalogue and follow the fade
 * that covers and uncovers each change. Many expectations count frames, some with the time scale
 * at 0, so an added Frames or Tap shifts what the later lines see.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/UiFixture.h"
#include "foundation/dialog/AdLoadingEffect.h"
#include "foundation/dialog/CommunicationPanel.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/dialog/LoadingManager.h"
#include "foundation/scene/FadeCanvasGroup.h"
#include "foundation/scene/FadeInOut.h"
#include "foundation/scene/LoadCushion.h"
#include "foundation/scene/SceneChange.h"
#include "foundation/scene/SceneLoader.h"

namespace {

namespace Scene = engine::Scene;
using Kitebase::Utility::LoadingManager;

class DialogTest : public UiFixture {
protected:
    // The root is made inactive before the dialog is added, so a test starts with it hidden and
    // Open is what first shows it. The filter spans the canvas and takes hits, which keeps touches
    // from what lies beneath.
    Ref<DialogOpenClose> HiddenDialog() {
        const Node root = canvas.AddChild("Dialog");
        root.SetActive(false);
        Panel(root, "Back Filter", ui::CanvasSize);
        CountingButton(Panel(root, "Frame"));
        return root.Add<DialogOpenClose>();
    }

    // Counts the frames from Close until the node is inactive. The limit of 100 ends the loop
    // should the dialog never hide.
    int FramesToClose(Ref<DialogOpenClose> dialog) {
        dialog->Open();
        dialog->Close();
        int frames = 0;
        for (; dialog->GetNode().IsActive() && frames < 100; ++frames) {
            Frames();
            // Neither may restart the closing.
            dialog->Close();
            // Open is tried only during the closing; after it, Open would rightly show the dialog
            // again and the count would run on.
            if (dialog->IsClosing()) {
                dialog->Open();
            }
        }
        return frames;
    }
};

TEST_F(DialogTest, TheBackKeyClosesTheNewestThatAllowsIt) {
    const auto older = HiddenDialog();
    const auto newer = HiddenDialog();
    const auto hiddenByHand = HiddenDialog();
    older->canCloseBack = false;
    older->Open();
    newer->Open();
    hiddenByHand->Open();
    hiddenByHand->GetNode().SetActive(false);

    // CloseDialog returns false while a dialog is open, whether it closes it or not. The first
    // call skips the one hidden by hand and closes `newer`; the second meets `older`, which
    // refuses and stays.
    EXPECT_FALSE(DialogOpenClose::CloseDialog());
    Seconds(0.6);
    EXPECT_FALSE(newer->GetNode().IsActive());
    EXPECT_FALSE(DialogOpenClose::CloseDialog());
    Seconds(0.6);
    EXPECT_TRUE(older->GetNode().IsActive());

    older->GetNode().Destroy();
    Frames();
    // True means that no open dialog was left, so the back key is free for something else.
    EXPECT_TRUE(DialogOpenClose::CloseDialog());
}

TEST_F(DialogTest, ClosesOncePerShowingAlsoWhilePaused) {
    const auto dialog = HiddenDialog();
    // Closing a dialog that was never opened must not spoil the first showing.
    dialog->Close();
    EXPECT_NEAR(FramesToClose(dialog), 30, 1);
    Time::SetScale(0);
    EXPECT_EQ(FramesToClose(dialog), 34);
    dialog->fast = true;
    // The animator runs at 1.5 when `fast` is set: 34 / 1.5 is about 22.7, hence 23 whole frames.
    EXPECT_EQ(FramesToClose(dialog), 23);

    const auto animator = dialog->GetNode().Find("Frame").Get<engine::Animator>();
    EXPECT_TRUE(animator->unscaledTime);
    EXPECT_EQ(animator->speed, 1.5F);
}

TEST_F(DialogTest, ADoubleTapCountsOnceAndReachesNothingBeneath) {
    // This button lies under the dialog and adds to the same `clicks`, so a tap that fell through
    // would show up in the count.
    CountingButton(canvas);
    const auto dialog = HiddenDialog();
    const Node button = dialog->GetNode().Find("Frame/Button");
    button.Get<ui::Button>()->onClick.Add(Bind(dialog, &DialogOpenClose::Tap));

    for (const int showing : {1, 2}) {
        dialog->Open();
        Seconds(0.5);
        Tap(button);
        Tap(button);
        EXPECT_EQ(clicks, showing);
        // The dialog has to finish closing before the next round opens it, as Open is ignored
        // during the closing.
        Seconds(0.6);
    }
}

TEST_F(DialogTest, TheCommunicationPanelWorksOnlyWhileItsSceneLives) {
    const Node loading = canvas.AddChild("Loading");
    const Node error = canvas.AddChild("Error");
    canvas.Add<CommunicationPanel>({loading, error});
    CommunicationPanel::CloseLoad();
    EXPECT_FALSE(CommunicationPanel::IsLoading());
    CommunicationPanel::CloseError();
    CommunicationPanel::OpenLoad();
    EXPECT_TRUE(CommunicationPanel::IsLoading());
    EXPECT_FALSE(error.IsActive());

    // The panel goes with its canvas, and the static calls after that must do nothing instead of
    // reaching dead nodes.
    canvas.Destroy();
    Frames();
    CommunicationPanel::OpenError();
    EXPECT_FALSE(CommunicationPanel::IsLoading());
}

TEST_F(DialogTest, SpinnersTurnThroughAPauseButTheTimeOutWaits) {
    const Node adSpinner = canvas.AddChild("Ad");
    adSpinner.Add<AdLoadingEffect>({adSpinner})->angle = 10;
    LoadingManager::Close();
    LoadingManager::Open(1);
    Time::SetScale(0);
    Frames();
    EXPECT_NEAR(adSpinner.EulerAngles().z, 10, 0.01);
    // The spinner turns in steps, not every frame: one step of 10 degrees after the first frame,
    // and only one more within the next four.
    Frames(4);
    EXPECT_NEAR(adSpinner.EulerAngles().z, 20, 0.01);
    // The time-out of 1 runs on scaled time, so two seconds at scale 0 leave the cover in place,
    // and it goes only once the scale is 1 again.
    Seconds(2);
    EXPECT_TRUE(ui::IsOverUi(CenterOf(canvas)));

    Time::SetScale(1);
    Seconds(2);
    EXPECT_FALSE(ui::IsOverUi(CenterOf(canvas)));
    EXPECT_EQ(log.Count("LoadingManager: time out."), 1);
}

TEST_F(DialogTest, ASpinnerThatCannotBeMadeIsOnlyLogged) {
    // The resource has the wrong type, so the spinner cannot be made; Open must log that and
    // return without throwing.
    engine::Resources::Register<int>("LoadingManager", [] { return 0; });
    LoadingManager::Open();
    EXPECT_EQ(log.Count("LoadingManager Open error: "), 1);
}

// Fills the catalogue with an empty scene for each entry of SceneNames, in that order, so names
// and indices both resolve. The canvas is kept across scenes because the buttons and `clicks`
// checks must survive a load.
class SceneChangeTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::vector<engine::Blueprint> scenes;
        for (const std::string_view name : SceneNames) {
            scenes.push_back({std::string(name), [](Node) {}});
        }
        Scene::SetCatalogue(scenes);
        canvas.KeepAcrossScenes();
    }
};

TEST_F(SceneChangeTest, FadesByFramesIgnoresOtherRequestsAndBlocksTouches) {
    const Node button = CountingButton(canvas);
    const auto fade = SceneChange::CreateSceneChangeFadeCanvasGroup();
    const auto group = fade->GetNode().GetInChildren<ui::Group>();
    fade->speed = 0.1F;
    Time::SetScale(0);
    SceneLoader::ChangeScene("Game", fade);
    // A request made during a running change is dropped, not queued: Game arrives below and Title
    // never does.
    SceneChange::FadeCanvasGroup(SceneName::Title);

    Tap(button);
    Frames(7);
    EXPECT_EQ(Scene::ActiveName(), "");
    Frames();
    EXPECT_EQ(Scene::ActiveName(), "Game");
    Frames();
    EXPECT_EQ(group->alpha, 1);
    Frames(8);
    Tap(button);
    EXPECT_EQ(group->alpha, 0);
    // The fade is already clear, but the loader stays active for one more frame and still swallows
    // the tap. Only after that is the fade destroyed and the button reachable.
    EXPECT_TRUE(SceneLoader::IsActive());
    EXPECT_EQ(clicks, 0);

    Frames();
    EXPECT_FALSE(SceneLoader::IsActive());
    EXPECT_FALSE(fade);
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneChangeTest, EveryKindOfChangeArrivesAndEnds) {
    const std::vector<std::pair<Action, std::string>> changes{
        {[] { SceneChange::FadeCanvasGroup(SceneName::Training); }, "Training"},
        {[] { SceneChange::FadeCanvasGroup(2); }, "Title"},
        {[] { SceneChange::FadeCanvasGroupAsync("PlayData"); }, "PlayData"},
        {[] { SceneChange::FadeCanvasGroupAsync(5); }, "RacketSelect"},
        {[] { SceneChange::FadeCanvasGroup("Nowhere"); }, "RacketSelect"},
        {[] { SceneLoader::ChangeScene("Game", nullptr); }, "Game"},
        {[] { Node::Create("Cushion").Add<LoadCushion>(); }, "Title"},
    };
    for (const auto& [change, arrival] : changes) {
        change();
        Seconds(1);
        EXPECT_EQ(Scene::ActiveName(), arrival);
        EXPECT_FALSE(SceneLoader::IsActive());
    }
}

TEST_F(SceneChangeTest, TheFirstSceneIsUncoveredWithoutALoad) {
    const Node cover = Node::Create("Cover");
    const auto image = cover.Add<ui::Image>(Sprite(), Color::Clear);
    const auto fade = cover.Add<SceneChangeEffect::FadeInOut>({image});
    fade->speed = 0.25F;
    SceneLoader::FirstScene(fade);
    EXPECT_EQ(image->GetColor(), Color::Black);
    // The first of the three frames does not fade yet: 1 - 2 * 0.25 = 0.5. Two more steps reach 0,
    // and the cover is gone by the sixth frame.
    Frames(3);
    EXPECT_EQ(image->GetColor().a, 0.5F);
    Frames(3);
    EXPECT_FALSE(cover);
    // The index is still -1, so no scene was loaded.
    EXPECT_EQ(Scene::ActiveIndex(), -1);
}

} // namespace
