#pragma once

#include "engine/Prelude.h"

/// A label of the coins or lives held, which counts towards a new amount: quickly at first, and never past it.
class DiamondTextSet final : public engine::Component {
public:
    enum class ItemType { Coin = 0, Dummy = 1, Life = 2 };

    explicit DiamondTextSet(ItemType itemType = ItemType::Coin) : itemType(itemType) {}

    void OnEnable() override;
    void OnFrame() override;

    ItemType itemType;
    /// The label of the same node, unless another is set.
    Ref<ui::Text> uILabel;

private:
    int Target() const;
    void Show() const;

    /// Wider than a float, which could not count by ones through a large balance.
    double nowDiamon = 0;
};
