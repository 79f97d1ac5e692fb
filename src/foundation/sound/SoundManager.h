#pragma once

#include "engine/Prelude.h"
#include "foundation/sound/SoundName.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
}

namespace Kitebase::Sound {

/// Plays all music and effects. It is made on first use and outlives scenes. A name without a clip plays nothing.
class SoundManager final : public engine::Component {
public:
    /// From 0 to 1, and stored. The music's returns to 1 with every scene load, before the scene's components start.
    class Volume {
    public:
        static constexpr std::string_view BgmKey = "SoundManager.Volume.BgmKey";
        static constexpr std::string_view SeKey = "SoundManager.Volume.SeKey";

        static float Bgm();
        static void SetBgm(float volume);
        static float Se();
        static void SetSe(float volume);
        /// Applies the stored values.
        static void Initialize();
    };

    /// Stored, but each run starts from the player's settings.
    class Mute {
    public:
        static constexpr std::string_view BgmKey = "BGM";
        static constexpr std::string_view SeKey = "SE";

        static bool Bgm();
        static void SetBgm(bool muted);
        static bool Se();
        static void SetSe(bool muted);
        /// Applies the stored values.
        static void Initialize();
    };

    static Ref<SoundManager> Instance();
    /// Applies the stored volumes and mutes.
    static void Initialize();

    /// Silences music and effects while an ad is showing.
    static void MuteForAd();
    /// Sets both mutes from the switches of the settings panel: after an ad, and after a switch has changed.
    static void RestoreMutes();

    /// Does nothing when that music is the present one, even if it was stopped.
    static void PlayBgm(std::string_view name);
    static void PlayBgm(SoundName::Bgm bgm) { PlayBgm(SoundName::Of(bgm)); }
    static void StopBgm();
    static void PauseBgm();
    static void ResumeBgm();

    /// Plays of one effect overlap. With `ducking`, the music's volume is scaled by the factor while it lasts.
    static void PlaySe(std::string_view name, bool ducking = false, float duckingVolume = 1);
    static void PlaySe(SoundName::Se se, bool ducking = false, float duckingVolume = 1) {
        PlaySe(SoundName::Of(se), ducking, duckingVolume);
    }
    static void StopSe();
    static void StopSe(std::string_view name);
    static void StopSe(SoundName::Se se) { StopSe(SoundName::Of(se)); }

    /// Plays a jingle over music turned down to `volume`, which swells back to 1 as the jingle ends.
    static void PlayMe(std::string_view name, float volume);

    /// While set, all ducking ends at once.
    inline static RunLocal<bool> breakDucking;

    void OnCreate() override;
    void OnSceneLoaded() override;

private:
    using Source = Ref<engine::AudioSource>;

    template <class T>
    static Ref<T> CreateComponent(std::string name, Node parent) {
        return parent.AddChild(std::move(name)).Add<T>();
    }

    Source BgmSource();
    const std::vector<Source>& SeSources();
    /// Empty when no effect has the name.
    Source FindSe(std::string_view name);

    Routine Duck(Source effect, float factor);
    static Routine RestoreAfterMe(float seconds);

    Source _bgmSource;
    Node _seParent;
    std::vector<Source> _seSources;
    engine::RoutineHandle meCheckRoutine;
};

} // namespace Kitebase::Sound
