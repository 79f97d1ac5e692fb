#pragma once

#include "engine/Prelude.h"

#include <deque>
#include <string>

class DialogOpenClose;

/// What stands before the game, in its own window, while it cannot start yet: a word that it waits for another
/// program, and the notices that the player must read first, one dialog after another.
class StartupNotices final : public engine::Component {
public:
    struct View {
        /// Shown while the game waits, with what it waits for.
        Node waiting;
        Ref<ui::Text> waitingFor;
        /// The dialog of one notice, and its message.
        Ref<DialogOpenClose> dialog;
        Ref<ui::Text> message;
    };

    explicit StartupNotices(View view) : view(view) {}

    /// Shows what the game waits for, until the first notice.
    void Wait(std::string text) const;
    /// Shows once the player has closed those told before it.
    void Tell(std::string text);
    /// Every notice told so far has been closed.
    bool IsDone() const;

    void OnFrame() override;

private:
    View view;
    std::deque<std::string> untold;
};
