#pragma once

#include <string>

/// One racket of the catalogue.
struct RacketModelData {
    /// The values of `getType`.
    static constexpr int OwnedFromStart = 0;
    static constexpr int WonInLottery = 1;

    /// In the stored language.
    std::string GetName() const;

    int racketID;
    int racketModelNumber;
    const char* name;
    const char* nameEng;
    const char* nameChn;
    /// The ranks at level 1.
    float power;
    float spin;
    float stamina;
    float control;
    int getType;
    /// What each level above 1 adds.
    float powerUPVolume;
    float spinUPVolume;
    float staminaUPVolume;
    float controlUPVolume;
    /// 0 to 2.
    int rarity;
};
