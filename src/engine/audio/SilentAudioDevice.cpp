/*
 * Imitates playback by counting down each voice's remaining seconds. No timer runs: time is
 * settled whenever a call needs it, and always before a pause or suspension changes, so that
 * elapsed time is charged under the state that held during it.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Clock.h"

#include <limits>
#include <utility>

namespace engine {

AudioDevice::Voice SilentAudioDevice::Play(const AudioClip& clip, float /*gain*/, bool loop) {
    // Settled first, or the new voice would be charged for time before it began.
    CatchUp();
    const Voice voice{++voicesStarted_};
    // Infinity stays infinite however much is subtracted, so a loop ends only by `Stop`.
    voices_[voice] = {loop ? std::numeric_limits<double>::infinity() : clip.Length()};
    return voice;
}

void SilentAudioDevice::SetPaused(Voice voice, bool paused) {
    // This check settles the time, and keeps the lookup below from re-creating an ended voice.
    if (IsAlive(voice)) {
        voices_[voice].paused = paused;
    }
}

void SilentAudioDevice::Stop(Voice voice) {
    voices_.erase(voice);
}

bool SilentAudioDevice::IsAlive(Voice voice) const {
    CatchUp();
    return voices_.contains(voice);
}

void SilentAudioDevice::SetSuspended(bool suspended) {
    CatchUp();
    suspended_ = suspended;
}

bool SilentAudioDevice::IsRunning(Voice voice) const {
    return !suspended_ && IsAlive(voice) && !voices_[voice].paused;
}

void SilentAudioDevice::CatchUp() const {
    const double now = clock_.MonotonicSeconds();
    const double elapsed = now - std::exchange(caughtUpAt_, now);
    for (auto& [voice, playing] : voices_) {
        playing.secondsLeft -= suspended_ || playing.paused ? 0 : elapsed;
    }
    std::erase_if(voices_, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

} // namespace engine
