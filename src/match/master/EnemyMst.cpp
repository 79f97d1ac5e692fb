/*
 * Fills one opponent row from its table values and puts the favourite style's weight into the
 * single matching column of the vote.
 */
#include "match/master/EnemyMst.h"

#include <utility>

EnemyMst::EnemyMst(int EnemyId, int level, EnemyStyle aim, int addPoint, float moveSpeed, float distanceGiveUp,
                   int curvePercent, float stamina, float power, float spin, float control, int racketNumber,
                   int materialNumber, std::string nameJPN, std::string nameENG, std::string nameCHN, std::string rank,
                   Country country, std::string rankEng, std::string rankChn, float cutTake, int cutParcent)
    : EnemyId(EnemyId),
      level(level),
      aim(aim),
      addPoint(100 - addPoint),
      moveSpeed(moveSpeed),
      distanceGiveUp(distanceGiveUp),
      curvePercent(curvePercent),
      stamina(stamina),
      power(power),
      spin(spin),
      control(control),
      racketNumber(racketNumber),
      materialNumber(materialNumber),
      nameJPN(std::move(nameJPN)),
      nameENG(std::move(nameENG)),
      nameCHN(std::move(nameCHN)),
      rank(std::move(rank)),
      country(country),
      rankEng(std::move(rankEng)),
      rankChn(std::move(rankChn)),
      cutTake(cutTake),
      cutParcent(cutParcent) {
    // `this->` matters: the bare name is the parameter, which still holds the shortfall. An
    // argument of 30 makes the member 70, so the column of `aim` gets 70 and the other six stay 0.
    aimPoint.at(static_cast<std::size_t>(aim)) = this->addPoint;
}
