/*
 * Shows a set of ranks on four meters. The scale is measured once, in OnStart, which has to come
 * before the button, as Show divides by it.
 */
#include "menus/racket/ParameterCheck.h"

#include "foundation/utility/Utility.h"
#include "match/master/EnemyMst.h"
#include "match/master/RacketData.h"

void ParameterCheck::OnStart() {
    scale = RankScale::OfAllTables();
    Utility::SetActive(view.questionMarks, false);
}

void ParameterCheck::ParameterCheckButton(const EnemyMst* enemy, bool isLock) const {
    const Ranks inUse{*RacketData::powerRank, *RacketData::spinRank, *RacketData::staminaRank,
                      *RacketData::controlRank};
    const Ranks ranks = enemy != nullptr ? Ranks::Of(*enemy) : inUse;
    // Default ranks are all zero, so a locked entry empties each meter.
    scale.Show(isLock ? Ranks() : ranks, view.powerMeter, view.spinMeter, view.staminaMeter, view.controlMeter);
    Utility::SetActive(view.questionMarks, isLock);
}
