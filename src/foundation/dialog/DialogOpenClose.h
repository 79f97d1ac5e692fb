#pragma once

#include "engine/Prelude.h"

#include <memory>
#include <string_view>

namespace engine {
struct AnimatorController;
}

/// Sits on the root of every dialog, whose children "Frame" and "Back Filter" it animates in and out. Activating the
/// root, by `Open` or otherwise, opens the dialog.
class DialogOpenClose final : public engine::Component {
public:
    /// The paths of the four `AnimatorController` resources.
    static constexpr std::string_view FrameOpenPath = "Animation/DialogFrameOpenAnimation";
    static constexpr std::string_view FilterOpenPath = "Animation/DialogFilterOpenAnimation";
    static constexpr std::string_view FrameClosePath = "Animation/DialogFrameCloseAnimation";
    static constexpr std::string_view FilterClosePath = "Animation/DialogFilterCloseAnimation";

    /// The back key: closes the newest open dialog, if that allows it. True when none was open, which leaves the key
    /// to the screen.
    static bool CloseDialog();
    /// How many entries the back key has to choose from, stale ones included.
    static std::size_t ListedCount();

    /// Does nothing to a dialog that is still closing.
    void Open();
    /// Plays the close animation, during which the dialog takes no touches, and then hides it.
    void Close();
    /// `Close`, for buttons.
    void Tap();
    bool IsClosing() const { return closeFlg; }

    void OnEnable() override;
    void OnFrame() override;

    bool canCloseBack = true;
    /// Opens and closes at one and a half times the speed.
    bool fast = false;

private:
    using Animation = std::shared_ptr<const engine::AnimatorController>;

    void End();
    Ref<engine::Animator> Prepare(Node part) const;
    void SetTakesTouches(bool takesTouches) const;

    Node frame;
    Node backFilter;
    Ref<engine::Animator> frameAnim;
    Ref<engine::Animator> backFilterAnim;
    Animation dialogFrameOpenAnim;
    Animation dialogFilterOpenAnim;
    Animation dialogFrameCloseAnim;
    Animation dialogFilterCloseAnim;
    float closeTimer = 1;
    bool closeFlg = false;
    bool tapedFlg = false;
};
