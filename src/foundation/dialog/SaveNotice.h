#pragma once

#include "engine/Prelude.h"

#include <string_view>

/// Tells the player when saving keeps failing, that their progress is not kept until that is mended, and why, and tells
/// them again when it is saved once more. It stands over every scene for a few seconds each time, and takes no touches,
/// so that it can speak up in the middle of a rally.
class SaveNotice final : public engine::Component {
public:
    /// The `Blueprint` resource whose root has this component.
    static constexpr std::string_view ResourcePath = "SaveNotice";
    /// Long enough to read twice, in real time, as the notice stays through a pause.
    static constexpr float ShownSeconds = 8;

    struct View {
        /// Shown for each notice, with one of the messages in it.
        Node notice;
        Node failing;
        /// Failing as another program holds the save.
        Node held;
        Node working;
        /// What stands in the window while the quit waits for such a program. No frame plays then, so it needs none.
        Node heldAtQuit;
    };

    explicit SaveNotice(View view) : view(view) {}

    /// Once, when the first scene has loaded.
    static void CreateInstance();

    /// After the flushes of the frame.
    void OnLateFrame() override;

    /// From the quit on, once the quit waits for another program that holds the save.
    static void TellHeldAtQuit();

private:
    void Tell(Node message);

    View view;
    bool failing = false;
    float secondsLeft = 0;
};
