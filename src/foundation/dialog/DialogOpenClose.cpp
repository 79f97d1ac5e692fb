/*
 * Takes a dialog from activation to hiding, and keeps the list from which the back key picks the
 * newest. `OnEnable` resets the state, starts the opening animations and lists the dialog. `End`
 * swaps in the closing animations and starts a timer, which `OnFrame` runs down before it unlists
 * and deactivates the dialog. A closing dialog stays listed until then, so the back key does not
 * reach what lies beneath it.
 */
#include "foundation/dialog/DialogOpenClose.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Group.h"

#include <vector>

namespace {

constexpr float CloseSeconds = 0.5F;
constexpr float FastSpeed = 1.5F;
/// What a frame counts for while the game is paused.
constexpr float PausedFrameSeconds = 0.015F;

/// Newest last.
RunLocal<std::vector<Ref<DialogOpenClose>>> openDialogs;

/// Those of dialogs that were hidden or destroyed without being closed.
void DropStaleEntries() {
    // The null test must come first, as a destroyed dialog has no node to ask.
    std::erase_if(*openDialogs,
                  [](Ref<DialogOpenClose> dialog) { return !dialog || !dialog->GetNode().IsActiveInHierarchy(); });
}

} // namespace

bool DialogOpenClose::CloseDialog() {
    // Without this, a dialog hidden by other means could stay newest and swallow the key.
    DropStaleEntries();
    if (openDialogs->empty()) {
        return true;
    }
    if (const Ref<DialogOpenClose> newest = openDialogs->back(); newest->canCloseBack) {
        newest->End();
    }
    // Also the answer when the newest dialog refuses to close or is closing already.
    return false;
}

std::size_t DialogOpenClose::ListedCount() {
    return openDialogs->size();
}

void DialogOpenClose::Open() {
    GetNode().SetActive(true);
}

void DialogOpenClose::Close() {
    End();
}

void DialogOpenClose::Tap() {
    End();
}

void DialogOpenClose::OnEnable() {
    closeFlg = false;
    tapedFlg = false;
    SetTakesTouches(true);

    frame = GetNode().Find("Frame");
    backFilter = GetNode().Find("Back Filter");
    frameAnim = Prepare(frame);
    backFilterAnim = Prepare(backFilter);

    constexpr auto Load = engine::Resources::Load<engine::AnimatorController>;
    dialogFrameOpenAnim = Load(FrameOpenPath);
    dialogFilterOpenAnim = Load(FilterOpenPath);
    dialogFrameCloseAnim = Load(FrameClosePath);
    dialogFilterCloseAnim = Load(FilterClosePath);

    frameAnim->SetController(dialogFrameOpenAnim);
    backFilterAnim->SetController(dialogFilterOpenAnim);
    DropStaleEntries();
    // Removing before adding keeps one entry for each dialog and moves a reopened one to the end.
    std::erase(*openDialogs, Ref<DialogOpenClose>(this));
    openDialogs->emplace_back(this);
}

void DialogOpenClose::OnFrame() {
    if (!closeFlg) {
        return;
    }
    // The delta is 0 during a pause, which would leave the dialog closing for good. At 0.015 a
    // frame, the 0.5 seconds run out on the 34th frame.
    closeTimer -= Time::Delta() > 0 ? Time::Delta() : PausedFrameSeconds;
    if (closeTimer < 0) {
        closeFlg = false;
        std::erase(*openDialogs, Ref<DialogOpenClose>(this));
        GetNode().SetActive(false);
    }
}

void DialogOpenClose::End() {
    // `tapedFlg` stays set after the close has finished, until `OnEnable` clears it, so a repeated
    // call cannot restart the timer.
    if (tapedFlg || !IsLive()) {
        return;
    }
    frame.SetActive(true);
    backFilter.SetActive(true);
    frameAnim->SetController(dialogFrameCloseAnim);
    backFilterAnim->SetController(dialogFilterCloseAnim);
    closeFlg = true;
    tapedFlg = true;
    // A fast dialog waits 0.5 / 1.5 = 0.33 seconds, in step with its faster animators.
    closeTimer = fast ? CloseSeconds / FastSpeed : CloseSeconds;
    // A second tap on a button that pays or spends must not count again.
    SetTakesTouches(false);
}

Ref<engine::Animator> DialogOpenClose::Prepare(Node part) const {
    const Ref<engine::Animator> animator = part.GetOrAdd<engine::Animator>();
    // Lets the animations play while the game is paused.
    animator->unscaledTime = true;
    if (fast) {
        animator->speed = FastSpeed;
    }
    return animator;
}

void DialogOpenClose::SetTakesTouches(bool takesTouches) const {
    GetNode().GetOrAdd<ui::Group>()->interactable = takesTouches;
}
