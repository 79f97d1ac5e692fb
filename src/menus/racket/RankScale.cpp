/*
 * Finds the highest value of each rank in the opponent and racket tables, and fills meters in
 * proportion to it. Both tables share one scale, so a racket and an opponent can be compared by
 * eye.
 */
#include "menus/racket/RankScale.h"

#include "engine/ui/Image.h"
#include "match/master/MstData.h"

RankScale RankScale::OfAllTables() {
    RankScale scale;
    const auto widen = [&scale](const auto& row) {
        scale.powerMaxRank = std::max(scale.powerMaxRank, row.power);
        scale.spinMaxRank = std::max(scale.spinMaxRank, row.spin);
        scale.staminaMaxRank = std::max(scale.staminaMaxRank, row.stamina);
        scale.controlMaxRank = std::max(scale.controlMaxRank, row.control);
    };
    std::ranges::for_each(MstData::EnemyMsts(), widen);
    std::ranges::for_each(MstData::RacketMsts(), widen);
    return scale;
}

void RankScale::Show(const Ranks& ranks, Ref<ui::Image> powerMeter, Ref<ui::Image> spinMeter,
                     Ref<ui::Image> staminaMeter, Ref<ui::Image> controlMeter) const {
    // A power of 30 against a highest of 120 fills a quarter. The maxima must be above zero.
    powerMeter->SetFillAmount(ranks.power / powerMaxRank);
    spinMeter->SetFillAmount(ranks.spin / spinMaxRank);
    staminaMeter->SetFillAmount(ranks.stamina / staminaMaxRank);
    controlMeter->SetFillAmount(ranks.control / controlMaxRank);
}
