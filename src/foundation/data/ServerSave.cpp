/*
 * Maps a booster type to its tunable price or volume through constant tables that hold the stored
 * entries themselves, not the numbers saved under them.
 */
#include "foundation/data/ServerSave.h"

#include "foundation/data/BoosterEntries.h"

int ServerSave::GetBoosterBuyPrice(BoosterType boosterType) {
    static constexpr BoosterEntries Prices{{BoosterLifeBuyPrice, BoosterServeBuyPrice, BoosterCoinBuyPrice}};
    return Prices.Read(boosterType);
}

int ServerSave::GetBoosterBuyVolume(BoosterType boosterType) {
    static constexpr BoosterEntries Volumes{{BoosterLifeBuyVolume, BoosterServeBuyVolume, BoosterCoinBuyVolume}};
    return Volumes.Read(boosterType);
}
