#pragma once

#include "engine/Prelude.h"

#include <string_view>

/// Tells the player when saving keeps failing, that their progress is not kept until that is mended, and tells them
/// again when it is saved once more. It stands over every scene for a few seconds each time, and takes no touches, so
/// that it can speak up in the middle of a rally.
class SaveNotice final : public engine::Component {
public:
    /// The `Blueprint` resource whose root has this component.
    static constexpr std::string_view ResourcePath = "SaveNotice";
    /// Long enough to read twice, in real time, as the notice stays through a pause.
    static constexpr float ShownSeconds = 8;

    struct View {
        /// Shown for each notice, with one of the two messages in it.
        Node notice;
        Node failing;
        Node working;
    };

    explicit SaveNotice(View view) : view(view) {}

    /// Once, when the first scene has loaded.
    static void CreateInstance();

    /// After the flushes of the frame.
    void OnLateFrame() override;

private:
    void Tell(Node message);

    View view;
    bool failing = false;
    float secondsLeft = 0;
};
