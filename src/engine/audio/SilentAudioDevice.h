#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>

namespace engine {

class Clock;

/// Makes no sound, but its voices last as long as real ones, by the given clock.
class SilentAudioDevice : public AudioDevice {
public:
    explicit SilentAudioDevice(const Clock& clock) : clock_(clock) {}

    Voice Play(const AudioClip& clip, float gain, bool loop) override;
    void SetGain(Voice /*voice*/, float /*gain*/) override {}
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    bool IsAlive(Voice voice) const override;
    void SetSuspended(bool suspended) override;

    /// Alive, and neither paused nor suspended.
    bool IsRunning(Voice voice) const;

private:
    struct Playing {
        double secondsLeft = 0;
        bool paused = false;
    };

    /// Takes the time since the last call off the running voices, and forgets those that have ended.
    void CatchUp() const;

    const Clock& clock_;
    mutable std::map<Voice, Playing> voices_;
    mutable double caughtUpAt_ = 0;
    std::uint64_t voicesStarted_ = 0;
    bool suspended_ = false;
};

} // namespace engine
