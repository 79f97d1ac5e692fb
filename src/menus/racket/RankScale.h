#pragma once

#include "engine/Prelude.h"

/// The four ranks of a racket or of an opponent.
struct Ranks {
    float power = 0;
    float spin = 0;
    float stamina = 0;
    float control = 0;

    /// Those of a row of either table.
    template <class Row>
    static Ranks Of(const Row& row) {
        return {row.power, row.spin, row.stamina, row.control};
    }
};

/// The ranks at which the meters are full.
struct RankScale {
    /// The highest of each rank among all opponents and all rackets at their first level.
    static RankScale OfAllTables();

    void Show(const Ranks& ranks, Ref<ui::Image> powerMeter, Ref<ui::Image> spinMeter, Ref<ui::Image> staminaMeter,
              Ref<ui::Image> controlMeter) const;

    float powerMaxRank = 0;
    float spinMaxRank = 0;
    float staminaMaxRank = 0;
    float controlMaxRank = 0;
};
