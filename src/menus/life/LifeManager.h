#pragma once

#include "engine/Prelude.h"

#include <string>

/// The stored lives, which come back one at a time up to a cap, also while the game is closed. They are not the lives
/// of a match.
class LifeManager final : public engine::Component {
public:
    /// The wait for the next life as "mm:ss"; empty at the cap.
    static std::string RecoveryTimeCheck();
    /// Also beyond the cap.
    static void LifeAdd(int count);
    /// False, and none is taken, when there are too few.
    static bool UseLife(int count);

    void OnStart() override { AwakeLifeCheck(); }
    void OnFrame() override;
    void OnPause(bool paused) override;

    /// A catch-up ran in this frame, so the frame's time has been counted.
    inline static RunLocal<bool> lifeCheck;

private:
    /// Catches up with the time since the running recovery started.
    static void AwakeLifeCheck();
    static void LifeRecoveryUpdate();
};
