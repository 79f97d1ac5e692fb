#include "match/master/RacketData.h"

#include "foundation/data/Data.h"
#include "match/master/RacketModelData.h"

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

float RacketData::RankAtLevel(float baseRank, float upVolume, int level) {
    return baseRank + upVolume * (static_cast<float>(level) - 1);
}
