/*
 * Logs each start on top of the silent device, which still decides whether a voice is alive or
 * running. Entries stay after their voice ends, so counts cover the whole run while loudness asks
 * the device about each voice.
 */
#include "support/AudioRecorder.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace support {

AudioRecorder::Voice AudioRecorder::Play(const engine::AudioClip& clip, float gain, bool loop) {
    const Voice voice = SilentAudioDevice::Play(clip, gain, loop);
    played.push_back({clip.Name(), voice, gain, loop});
    return voice;
}

void AudioRecorder::SetGain(Voice voice, float gain) {
    for (Played& each : played) {
        // A voice that has ended keeps its last gain in the log.
        if (each.voice == voice && IsAlive(voice)) {
            each.gain = gain;
        }
    }
}

int AudioRecorder::Count(std::string_view clip) const {
    const auto isClip = [clip](const Played& each) { return each.clip == clip; };
    return static_cast<int>(std::count_if(played.begin(), played.end(), isClip));
}

float AudioRecorder::Loudness(std::string_view clip) const {
    float loudest = 0;
    for (const Played& each : played) {
        if (each.clip == clip && IsRunning(each.voice)) {
            loudest = std::max(loudest, each.gain);
        }
    }
    return loudest;
}

} // namespace support
