#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

/// Where sound goes. A run is provided with one, and game code reaches it through `AudioSource`.
class AudioDevice {
public:
    /// One playing of a clip. A voice that has ended may still be passed to any call, which then does nothing.
    enum class Voice : std::uint64_t { None };

    virtual ~AudioDevice() = default;

    /// Decodes an effect now, and not in the frame that first plays it.
    virtual void Prepare(const AudioClip& /*clip*/) {}
    /// The gain is in 0..1.
    virtual Voice Play(const AudioClip& clip, float gain, bool loop) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
    /// It has neither reached its end nor been stopped; it may be paused.
    virtual bool IsAlive(Voice voice) const = 0;

    /// Holds every voice where it is, while the application is in the background.
    virtual void SetSuspended(bool suspended) = 0;
};

} // namespace engine
