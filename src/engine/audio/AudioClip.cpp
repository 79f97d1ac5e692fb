/*
 * Ties a name and a path to a sound file and measures its length on demand. Construction only
 * checks that the file exists; the first call for the length opens it, by a route chosen from the
 * extension, and the answer is kept.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"

#define STB_VORBIS_HEADER_ONLY
#include <SDL_audio.h>
#include <stb_vorbis.h>

#include <filesystem>

namespace engine {
namespace {

float VorbisLength(const std::string& path) {
    const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream(
        stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close);
    if (!stream) {
        throw Assets::Broken(path, "it is not Ogg Vorbis");
    }
    return stb_vorbis_stream_length_in_seconds(stream.get());
}

float WaveLength(const std::string& path) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &samples, &bytes) == nullptr) {
        throw Assets::Broken(path, SDL_GetError());
    }
    // Only the byte count and the format are needed from here on.
    SDL_FreeWAV(samples);
    // At 44100 Hz, two channels and 16 bits this is 176400 bytes a second, so 352800 bytes last 2
    // seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& asset) {
    return std::make_shared<const AudioClip>(asset);
}

AudioClip::AudioClip(const std::string& asset)
    : path_(Assets::Path(asset)), name_(std::filesystem::path(asset).stem()) {
    if (!std::filesystem::exists(path_)) {
        throw Assets::Missing(path_);
    }
}

float AudioClip::Length() const {
    if (!length_) {
        // If measuring throws, the length stays unset and the next call tries again.
        length_ = IsStreamed() ? VorbisLength(path_) : WaveLength(path_);
    }
    return *length_;
}

} // namespace engine
