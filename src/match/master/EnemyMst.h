#pragma once

#include <array>
#include <string>

enum class Country;

/// One opponent of the ladder.
struct EnemyMst {
    /// Also the column of `aimPoint` and of the opponent's weight tables.
    enum class EnemyStyle { AimPlayer, OppositeSide, CenterAim, EdgeAim, Speed, Lob, DropShot };
    static constexpr int StyleCount = 7;

    /// `addPoint` is given as what the favourite style's weight lacks of 100.
    EnemyMst(int EnemyId, int level, EnemyStyle aim, int addPoint, float moveSpeed, float distanceGiveUp,
             int curvePercent, float stamina, float power, float spin, float control, int racketNumber,
             int materialNumber, std::string nameJPN, std::string nameENG, std::string nameCHN, std::string rank,
             Country country, std::string rankEng, std::string rankChn, float cutTake, int cutParcent);

    /// The base weight of each style in the opponent's vote: 0 for all but `aim`.
    std::array<int, StyleCount> aimPoint{};
    int EnemyId;
    /// 1 to 7.
    int level;
    EnemyStyle aim;
    int addPoint;
    float moveSpeed;
    /// A ball that arrives farther away than this is given up.
    float distanceGiveUp;
    int curvePercent;
    float stamina;
    float power;
    float spin;
    float control;
    /// The racket's model number.
    int racketNumber;
    /// The racket's material id less one.
    int materialNumber;
    std::string nameJPN;
    std::string nameENG;
    std::string nameCHN;
    std::string rank;
    Country country;
    std::string rankEng;
    std::string rankChn;
    /// The lower bound, in percent, of the roll for returning a cut.
    float cutTake;
    int cutParcent;
};
