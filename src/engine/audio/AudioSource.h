#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

/// Plays clips, in real time whatever the time scale. It never starts by itself, and it stops when it is disabled.
/// The volume, the mute switch, `Pause`, `Stop` and `IsPlaying` cover its one-shots too.
class AudioSource final : public Component {
public:
    AudioSource();

    /// Starts `clip` from its beginning, or goes on from where `Pause` held it.
    void Play();
    /// Plays a clip once, over whatever the source is playing.
    void PlayOneShot(const AudioClip& shot);
    void Pause();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    /// Limited to 0..1.
    void SetVolume(float volume);
    /// A muted source plays on unheard.
    void SetMuted(bool muted);

    void OnDisable() override { Stop(); }

    // Both take effect when the clip next starts.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

private:
    float Gain() const { return muted_ ? 0 : volume_; }
    AudioDevice::Voice StartVoice(const AudioClip& sound, bool repeats);
    void SetPaused(bool paused);
    void ApplyGain() const;

    /// The one-shots and the main voice.
    std::vector<AudioDevice::Voice> voices_;
    AudioDevice::Voice mainVoice_ = AudioDevice::Voice::None;
    std::shared_ptr<const AudioClip> mainClip_;
    float volume_ = 1;
    bool muted_ = false;
    bool paused_ = false;
};

} // namespace engine
