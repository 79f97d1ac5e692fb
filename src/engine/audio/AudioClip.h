#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A sound among the assets: Ogg Vorbis music, which is streamed, or a WAV effect, which is held in memory.
class AudioClip {
public:
    /// From an asset such as "audio/BGM_Title.ogg". Nothing is decoded yet. Throws `Assets::Missing`.
    static std::shared_ptr<const AudioClip> Load(const std::string& asset);

    explicit AudioClip(const std::string& asset);

    /// The file's name without its extension.
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    bool IsStreamed() const { return path_.ends_with(".ogg"); }
    /// In seconds. Throws `Assets::Broken`.
    float Length() const;

private:
    std::string path_;
    std::string name_;
    mutable std::optional<float> length_;
};

} // namespace engine
