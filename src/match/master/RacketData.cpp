/*
 * Copies a chosen catalogue row into the run's current racket, raising its ranks to the stored
 * level, and counts the owned rackets.
 */
#include "match/master/RacketData.h"

#include "foundation/data/Data.h"
#include "match/master/MstData.h"

void RacketData::Apply(const RacketModelData& racket) {
    const int level = Data::GetRacketData(racket.racketID);
    *id = racket.racketID;
    *name = racket.name;
    *nameEng = racket.nameEng;
    *powerRank = RankAtLevel(racket.power, racket.powerUPVolume, level);
    *spinRank = RankAtLevel(racket.spin, racket.spinUPVolume, level);
    *staminaRank = RankAtLevel(racket.stamina, racket.staminaUPVolume, level);
    *controlRank = RankAtLevel(racket.control, racket.controlUPVolume, level);
}

// A stored level of 0 means that the racket is not owned.
int RacketData::OwnedCount() {
    const auto isOwned = [](const RacketModelData& racket) { return Data::GetRacketData(racket.racketID) > 0; };
    return static_cast<int>(std::ranges::count_if(MstData::RacketMsts(), isOwned));
}

// Racket 11 has power 16.5 and gains 1.36, so level 4 gives 16.5 + 3 × 1.36 = 20.58.
float RacketData::RankAtLevel(float baseRank, float upVolume, int level) {
    return baseRank + upVolume * (static_cast<float>(level) - 1);
}
