#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Kitebase::Sound {

/// All the clips that the sound manager can play.
class SoundPool {
public:
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

    static constexpr std::string_view ResourcePath = "SoundPool";

    SoundPool(Clips bgm, Clips se) : _bgm(std::move(bgm)), _se(std::move(se)) {}

    /// The game's pool: one clip for each `SoundName` that has one.
    static SoundPool FromAssets();

    const Clips& Bgm() const { return _bgm; }
    const Clips& Se() const { return _se; }

    // For tools; the game reads none of this.

    /// Writes the clips' names as the enumerations "BgmName" and "SeName".
    void ExportEnums() const;
    /// To be called after the pool has been edited.
    void OnValidate() const;

    /// A folder, with its closing slash.
    std::string enumPath;
    std::string enumNameSpace;
    bool autoUpdateEnum = false;

private:
    Clips _bgm;
    Clips _se;
};

} // namespace Kitebase::Sound
