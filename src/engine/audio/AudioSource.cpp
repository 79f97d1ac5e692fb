/*
 * Keeps a list of the voices it started on the run's device, and applies one gain and one pause
 * state to them all. The main clip's voice is also remembered apart, so that `Play` can resume or
 * replace it without ending the one-shots. Ended voices may linger in the list, as the device
 * ignores calls on them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/RunLocal.h"

#include <algorithm>

namespace engine {
namespace {

bool IsAlive(AudioDevice::Voice voice) {
    return Use<AudioDevice>().IsAlive(voice);
}

} // namespace

AudioSource::AudioSource() {
    constexpr std::size_t UsualMostVoices = 8;
    voices_.reserve(UsualMostVoices);
}

void AudioSource::Play() {
    if (!IsLive()) {
        return;
    }
    // A changed clip, a finished voice or a source that was not paused all lead to a fresh start.
    const bool resumes = paused_ && clip == mainClip_ && IsAlive(mainVoice_);
    if (!resumes) {
        Use<AudioDevice>().Stop(mainVoice_);
        mainClip_ = clip;
        mainVoice_ = clip ? StartVoice(*clip, loop) : AudioDevice::Voice::None;
    }
    // This also releases one-shots that were held by the pause.
    SetPaused(false);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    if (IsLive()) {
        // On a paused source the shot starts held and sounds once the source resumes.
        Use<AudioDevice>().SetPaused(StartVoice(shot, false), paused_);
    }
}

void AudioSource::Pause() {
    // An idle source does not become paused, or its next one-shot would be held. One already
    // paused stays so, though `IsPlaying` is then false.
    SetPaused(paused_ || IsPlaying());
}

void AudioSource::Stop() {
    for (const AudioDevice::Voice voice : voices_) {
        Use<AudioDevice>().Stop(voice);
    }
    voices_.clear();
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return !paused_ && std::any_of(voices_.begin(), voices_.end(), IsAlive);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyGain();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGain();
}

AudioDevice::Voice AudioSource::StartVoice(const AudioClip& sound, bool repeats) {
    // Ended voices are dropped here, so the list does not grow with every shot; paused ones count
    // as alive and stay.
    std::erase_if(voices_, [](AudioDevice::Voice voice) { return !IsAlive(voice); });
    return voices_.emplace_back(Use<AudioDevice>().Play(sound, Gain(), repeats));
}

void AudioSource::SetPaused(bool paused) {
    paused_ = paused;
    for (const AudioDevice::Voice voice : voices_) {
        Use<AudioDevice>().SetPaused(voice, paused);
    }
}

void AudioSource::ApplyGain() const {
    for (const AudioDevice::Voice voice : voices_) {
        Use<AudioDevice>().SetGain(voice, Gain());
    }
}

} // namespace engine
