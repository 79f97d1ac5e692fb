/*
 * Shows an amount as a label that moves towards it frame by frame. Enabling the node jumps
 * straight to the amount, so counting happens only for changes seen while it is active.
 */
#include "foundation/ui/DiamondTextSet.h"

#include "engine/ui/Text.h"
#include "foundation/data/Data.h"

namespace {

/// Each frame closes this share of the gap, and one more.
constexpr double GapDivisor = 10;

} // namespace

void DiamondTextSet::OnEnable() {
    if (!uILabel) {
        uILabel = GetNode().Get<ui::Text>();
    }
    nowDiamon = Target();
    Show();
}

void DiamondTextSet::OnFrame() {
    const double target = Target();
    if (!uILabel || nowDiamon == target) {
        return;
    }
    const double step = std::abs(std::abs(target) - std::abs(nowDiamon)) / GapDivisor + 1;
    // Clamping the target to one step around the present value works in both directions and lands
    // on it exactly, which ends the counting. From 0 to 100 the steps are 11, then 9.9.
    nowDiamon = std::clamp(target, nowDiamon - step, nowDiamon + step);
    Show();
}

int DiamondTextSet::Target() const {
    switch (itemType) {
    case ItemType::Coin:
        return Data::CoinCount();
    case ItemType::Life:
        return Data::LifeCount();
    case ItemType::Dummy:
        break;
    }
    return 0;
}

void DiamondTextSet::Show() const {
    if (uILabel) {
        uILabel->SetText(std::to_string(engine::Truncate(nowDiamon)));
    }
}
