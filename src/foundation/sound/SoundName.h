/*
 * Ties each sound's enumerator to its clip name through arrays indexed by the enumerator's value.
 * The same names load the clips and later find them for playing, so the enumerator, its array
 * entry and the audio file's name have to change together. The `NoBgm` and `NoSe` values lie
 * outside the arrays and give an empty name.
 */
#pragma once

#include <array>
#include <limits>
#include <span>
#include <string_view>

/// The game's sounds. A member's name is also the name of its clip.
class SoundName {
public:
    enum class Bgm { BGM_Title, BGM_GameNormal, BGM_GameTraining };

    // Keep the order of `SeNames`: `SE_Bound` is 2 and takes the third name. A member added to one
    // list alone shifts the names of those after it.
    enum class Se {
        SE_ButtonNormal,
        SE_ButtonCancel,
        SE_Bound,
        SE_RacketHit,
        SE_RacketHitSmash,
        SE_PlayerPoint,
        SE_EnemyPoint,
        SE_Break,
        SE_AreaBound,
        SE_BestScore,
        SE_StatusUP,
        SE_RacketSet,
        SE_CoinGet,
        SE_Gacha_1,
        SE_Gacha_2,
        SE_Gacha_3,
        ME_ResultClear,
        ME_ResultGameOver,
        ME_BattleStart,
        ME_TrainingStart,
    };

    static constexpr auto NoBgm = static_cast<Bgm>(std::numeric_limits<int>::min());
    static constexpr auto NoSe = static_cast<Se>(std::numeric_limits<int>::min());

    static constexpr auto BgmNames =
        std::to_array<std::string_view>({"BGM_Title", "BGM_GameNormal", "BGM_GameTraining"});
    static constexpr auto SeNames = std::to_array<std::string_view>({
        "SE_ButtonNormal", "SE_ButtonCancel", "SE_Bound",          "SE_RacketHit",   "SE_RacketHitSmash",
        "SE_PlayerPoint",  "SE_EnemyPoint",   "SE_Break",          "SE_AreaBound",   "SE_BestScore",
        "SE_StatusUP",     "SE_RacketSet",    "SE_CoinGet",        "SE_Gacha_1",     "SE_Gacha_2",
        "SE_Gacha_3",      "ME_ResultClear",  "ME_ResultGameOver", "ME_BattleStart", "ME_TrainingStart",
    });

    /// The member's name; empty for a value that names none.
    static constexpr std::string_view Of(Bgm bgm) { return At(BgmNames, static_cast<std::size_t>(bgm)); }
    static constexpr std::string_view Of(Se se) { return At(SeNames, static_cast<std::size_t>(se)); }

private:
    // A negative value turns into a huge index when cast, so one comparison covers both ends.
    static constexpr std::string_view At(std::span<const std::string_view> names, std::size_t index) {
        return index < names.size() ? names[index] : std::string_view();
    }
};
