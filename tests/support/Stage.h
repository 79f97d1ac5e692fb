#pragma once

#include "engine/Prelude.h"
#include "engine/Run.h"
#include "engine/time/VirtualClock.h"
#include "support/AudioRecorder.h"
#include "support/LogRecorder.h"
#include "support/MemoryPrefsStore.h"

#include <functional>
#include <optional>
#include <string_view>

namespace support {

/// A run without a window, on a virtual clock, and the hands that work it. Positions are screen pixels.
class Stage {
public:
    static constexpr float FrameSeconds = 1.0F / 60;

    Stage() = default;
    virtual ~Stage() = default;

    /// Ends the present run as if its process were killed, and begins an empty one on the same save and clock.
    void NewRun();

    void Frames(int count = 1);
    void Seconds(double seconds);
    /// Plays until the condition holds; false if it still does not after that many seconds.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double limitSeconds = 10);

    /// The last node of that name that is active in the hierarchy, anywhere or below `within`; empty if there is none.
    static Node FindVisible(std::string_view name, Node within = {});
    /// Of a UI node's rectangle.
    static Vec2 CenterOf(Node node);

    // Each of these plays the frames that it takes.

    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void Tap(Vec2 position);
    /// At its centre, so whatever covers it gets the tap instead.
    void Tap(Node node);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Back();

    // In this order, so that the run goes before what it was given.
    LogRecorder log;
    engine::VirtualClock clock;
    MemoryPrefsStore save;
    AudioRecorder audio{clock};
    std::optional<engine::Run> run;

protected:
    /// Provides a new run with what it uses.
    virtual void Equip();
    virtual void PlayFrame();
};

} // namespace support
