#pragma once

#include "engine/Prelude.h"
#include "engine/time/DateTime.h"

/// Keeps two figures for the player's whole life with the game: the time played, and how often it was started.
class MeasureManager final : public engine::Component {
public:
    /// The load hook.
    static void CreateInstance();

    /// Takes up the stored play time and, unless a save has just been taken over, counts a start.
    void Initialize(bool isTakeover);

    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// Scaled seconds of all runs, and of this one. A float could not add a frame to more than a few days.
    inline static RunLocal<double> PlayTime;
    inline static RunLocal<double> OnePlayTime;

private:
    static constexpr float saveSpan = 10;
    /// A return from the background counts as a start this long after the last counted one.
    static constexpr double CountUpTimeLimitSeconds = 20;

    static void SavePlayTime();
    void JudgeBootCountUp();

    inline static RunLocal<Ref<MeasureManager>> instance;

    bool isInitialized = false;
    float saveTimer = 0;
    /// Long enough ago for the launch to count.
    engine::DateTime lastCountUpDateTime = engine::DateTime::Now().AddHours(-1);
};
