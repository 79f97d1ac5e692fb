#pragma once

#include "engine/audio/SilentAudioDevice.h"

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A silent device that remembers what it was asked to play. Clips go by their names, such as "SE_Bound".
class AudioRecorder final : public engine::SilentAudioDevice {
public:
    struct Played {
        std::string clip;
        Voice voice;
        /// As last set.
        float gain;
        bool loop;
    };

    using SilentAudioDevice::SilentAudioDevice;

    Voice Play(const engine::AudioClip& clip, float gain, bool loop) override;
    void SetGain(Voice voice, float gain) override;

    /// How often the clip was started, muted or not.
    int Count(std::string_view clip) const;
    /// How loud the clip is right now: 0 when it is muted, paused or not playing.
    float Loudness(std::string_view clip) const;

    std::vector<Played> played;
};

} // namespace support
