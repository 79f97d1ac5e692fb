#pragma once

#include "match/master/EnemyMst.h"
#include "match/master/RacketModelData.h"

#include <span>

/// The game's fixed tables.
class MstData {
public:
    static constexpr int EnemyCount = 200;
    /// The racket that every player owns.
    static constexpr int StarterRacketId = 1;

    /// The opponent ladder, from the weakest to the strongest.
    static std::span<const EnemyMst> EnemyMsts();

    /// The racket catalogue. A row's position is not its id: see `RacketById`.
    static std::span<const RacketModelData> RacketMsts();
    /// The starter racket's row for an id that is not in the catalogue.
    static const RacketModelData& RacketById(int racketId);
};
