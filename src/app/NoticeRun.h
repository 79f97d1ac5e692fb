#pragma once

#include "app/FrameLoop.h"
#include "app/NoticeSave.h"
#include "app/StartupNotice.h"
#include "engine/Run.h"

#include <functional>
#include <vector>

namespace engine {
class AudioDevice;
class Clock;
class Renderer;
} // namespace engine

namespace services {
class Device;
}

namespace app {

class Window;

/// A run of its own before the game's, in which the game's window shows what the player waits for or reads before the
/// game can start. It speaks the language of the save's values that it is given, or else the one that a first start
/// would take, and nothing of it is saved. There must be no other run while it lives.
class NoticeRun {
public:
    struct Platform {
        engine::Clock& clock;
        engine::AudioDevice& audio;
        services::Device& device;
        Window& window;
        engine::Renderer& renderer;
    };

    NoticeRun(const Platform& platform, engine::PrefsStore::Values save);

    // Each is false when the window was closed, or SIGINT or SIGTERM came, first.

    /// Says that the game waits for another program, in the words of the text, until the condition holds.
    [[nodiscard]] bool WaitUntil(scenes::TextKey waiting, const std::function<bool()>& ready);
    /// Shows the notices one after another until the player has closed the last one; at once where the window is drawn
    /// for nobody.
    [[nodiscard]] bool Tell(const std::vector<StartupNotice>& notices);

private:
    NoticeSave save_;
    Window& window_;
    engine::Run run_;
    FrameLoop loop_;
};

} // namespace app
