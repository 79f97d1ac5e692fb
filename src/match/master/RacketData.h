#pragma once

#include "engine/Prelude.h"

#include <string>

struct RacketModelData;

/// The racket that the player has selected, with its ranks at its present level.
class RacketData {
public:
    /// The lottery offers a racket while its level is at most this, so levels run from 1 to 10.
    static constexpr int MaxLevel = 9;

    /// Selects the racket for the coming matches, at its stored level.
    static void Apply(const RacketModelData& racket);
    /// How many rackets of the catalogue the player has.
    static int OwnedCount();
    /// One rank of a racket at a level.
    static float RankAtLevel(float baseRank, float upVolume, int level);

    /// Whether the model is held like a pen.
    static constexpr bool PenRacketCheck(int racketModelNumber) {
        return racketModelNumber == 0 || racketModelNumber == 4;
    }

    inline static RunLocal<int> id;
    inline static RunLocal<std::string> name;
    inline static RunLocal<std::string> nameEng;
    inline static RunLocal<float> powerRank{1};
    inline static RunLocal<float> spinRank{1};
    inline static RunLocal<float> staminaRank{1};
    inline static RunLocal<float> controlRank{1};
};
