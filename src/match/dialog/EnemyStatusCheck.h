#pragma once

#include "engine/Prelude.h"

/// An overlay about the next opponent, which a tap dismisses.
class EnemyStatusCheck final : public engine::Component {
public:
    struct View {
        /// The prompt to tap.
        Node tapUi;
    };

    explicit EnemyStatusCheck(View view);

    /// Keeps the action for the end, and shows the prompt after a while. The overlay must be active.
    void StatusWrite(int aiNumber, Action endAction);
    void EndAction();

private:
    Routine ShowPromptLater();

    View view;
    Action action;
    engine::RoutineHandle prompt;
};
