/*
 * Plays clips through SDL_mixer and maps voices to its channels. Each start takes a channel,
 * either the single music stream or one of the effect channels, and writes a new voice number into
 * that channel's slot. Later calls search the slots for the voice, so one whose channel has been
 * reused is no longer found and cannot disturb its successor. A channel is held while its own
 * pause or the device-wide suspension applies.
 */
#include "engine/audio/MixerAudioDevice.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Failure.h"
#include "engine/core/MutedStandardError.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {
namespace {

/// The clips' own rate, so that nothing is resampled as it loads.
constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
/// About 12 ms: a hit is heard within a frame of being seen.
constexpr int BufferSamples = 512;
// SDL_mixer takes -1 as the tag for all channels.
constexpr int AnyGroup = -1;

int VolumeOf(float gain) {
    // The mixer's full volume is 128, so a gain of 0.5 gives 64.
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

} // namespace

struct MixerAudioDevice::Stream {
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
};

MixerAudioDevice::MixerAudioDevice() : stream_(std::make_unique<Stream>()) {
    const MutedStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw Failure(SDL_GetError());
    }
    if (Mix_OpenAudioDevice(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples, nullptr, 0) != 0) {
        // Copied before the clean-up, which could change the mixer's message. The destructor does
        // not run after a throwing constructor, so the subsystem is closed by hand.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Failure(reason);
    }
    Mix_AllocateChannels(EffectChannels);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Music and chunks must be freed while the mixer is still open, so both go before it closes.
    stream_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::Prepare(const AudioClip& clip) {
    if (!clip.IsStreamed()) {
        // The result is ignored: a clip that fails to decode is reported when it is played.
        EffectOf(clip);
    }
}

AudioDevice::Voice MixerAudioDevice::Play(const AudioClip& clip, float gain, bool loop) {
    // For the mixer, -1 repeats without end and 0 plays once.
    const int repeats = loop ? -1 : 0;
    const int volume = VolumeOf(gain);
    const int channel = clip.IsStreamed() ? StartStream(clip, volume, repeats) : StartEffect(clip, volume, repeats);
    // Counting starts at 1, because 0 is `Voice::None`.
    const Voice voice{++voicesStarted_};
    // Replaces the whole slot, which retires the former voice and clears its pause flag.
    channels_.at(channel) = {voice};
    // Needed for a voice started during suspension, which must be held at once.
    ApplyPause(channel);
    return voice;
}

void MixerAudioDevice::SetGain(Voice voice, float gain) {
    if (const auto channel = ChannelOf(voice)) {
        *channel == StreamChannel ? Mix_VolumeMusic(VolumeOf(gain)) : Mix_Volume(*channel, VolumeOf(gain));
    }
}

void MixerAudioDevice::SetPaused(Voice voice, bool paused) {
    if (const auto channel = ChannelOf(voice)) {
        channels_.at(*channel).paused = paused;
        ApplyPause(*channel);
    }
}

void MixerAudioDevice::Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice)) {
        *channel == StreamChannel ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
    }
}

bool MixerAudioDevice::IsAlive(Voice voice) const {
    const auto channel = ChannelOf(voice);
    // The mixer counts a paused channel as playing, so a held voice is still alive.
    return channel && (*channel == StreamChannel ? Mix_PlayingMusic() : Mix_Playing(*channel)) != 0;
}

void MixerAudioDevice::SetSuspended(bool suspended) {
    // The voices' own pause flags are untouched, so lifting the suspension does not wake one that
    // its source paused.
    suspended_ = suspended;
    for (int channel = 0; channel <= StreamChannel; ++channel) {
        ApplyPause(channel);
    }
}

Mix_Chunk* MixerAudioDevice::EffectOf(const AudioClip& clip) {
    std::shared_ptr<Mix_Chunk>& effect = effects_[clip.Path()];
    if (!effect) {
        // The map owns the chunk until the device is destroyed, so a playing channel keeps its
        // samples. A failed load leaves null here and is tried again next time.
        effect.reset(Mix_LoadWAV(clip.Path().c_str()), Mix_FreeChunk);
    }
    return effect.get();
}

int MixerAudioDevice::StartStream(const AudioClip& clip, int volume, int repeats) {
    // The new file is loaded first; then the old music is freed, which also halts it.
    stream_->music.reset(Mix_LoadMUS(clip.Path().c_str()));
    Mix_VolumeMusic(volume);
    if (!stream_->music || Mix_PlayMusic(stream_->music.get(), repeats) != 0) {
        throw Assets::Broken(clip.Path(), "it cannot be played as music");
    }
    return StreamChannel;
}

int MixerAudioDevice::StartEffect(const AudioClip& clip, int volume, int repeats) {
    Mix_Chunk* effect = EffectOf(clip);
    // In this order: a channel can fall idle at any moment, but none becomes busy by itself.
    const int oldest = Mix_GroupOldest(AnyGroup);
    const int idle = Mix_GroupAvailable(AnyGroup);
    // With all 32 channels busy, `idle` is -1 and the oldest sound gives way. When nothing plays,
    // `oldest` is -1, but then an idle channel is found.
    const int channel = idle >= 0 ? idle : oldest;
    // A channel keeps its volume between sounds, so the previous effect's gain must be
    // overwritten.
    Mix_Volume(channel, volume);
    if (effect == nullptr || Mix_PlayChannel(channel, effect, repeats) < 0) {
        throw Assets::Broken(clip.Path(), "it cannot be played as an effect");
    }
    return channel;
}

std::optional<int> MixerAudioDevice::ChannelOf(Voice voice) const {
    // `None` is refused because unused slots hold it, and it would match the first of them. An
    // ended voice is still found until its slot is reused.
    for (int channel = 0; channel <= StreamChannel && voice != Voice::None; ++channel) {
        if (channels_.at(channel).voice == voice) {
            return channel;
        }
    }
    return std::nullopt;
}

void MixerAudioDevice::ApplyPause(int channel) const {
    const bool held = suspended_ || channels_.at(channel).paused;
    if (channel == StreamChannel) {
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        held ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

} // namespace engine
