#pragma once

#include "engine/audio/AudioDevice.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace engine {

/// The sound card, through SDL_mixer. One streamed clip plays at a time, so starting another ends it; and when every
/// channel is busy, a new effect takes the place of the oldest.
class MixerAudioDevice final : public AudioDevice {
public:
    /// Throws `Failure` when there is no device.
    MixerAudioDevice();
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    void Prepare(const AudioClip& clip) override;
    /// Throws `Assets::Broken` for a clip that cannot be decoded.
    Voice Play(const AudioClip& clip, float gain, bool loop) override;
    void SetGain(Voice voice, float gain) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    bool IsAlive(Voice voice) const override;
    void SetSuspended(bool suspended) override;

private:
    static constexpr int EffectChannels = 32;
    /// The stream counts as one more channel, after the mixer's own.
    static constexpr int StreamChannel = EffectChannels;

    struct Channel {
        Voice voice = Voice::None;
        bool paused = false;
    };
    struct Stream;

    /// Null for a clip that cannot be decoded.
    Mix_Chunk* EffectOf(const AudioClip& clip);
    int StartStream(const AudioClip& clip, int volume, int repeats);
    int StartEffect(const AudioClip& clip, int volume, int repeats);
    std::optional<int> ChannelOf(Voice voice) const;
    void ApplyPause(int channel) const;

    std::array<Channel, EffectChannels + 1> channels_;
    std::unique_ptr<Stream> stream_;
    /// The decoded ones, by path.
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
    std::uint64_t voicesStarted_ = 0;
    bool suspended_ = false;
};

} // namespace engine
