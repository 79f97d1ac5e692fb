#pragma once

// The parts of a dialog that sells something.

#include "scenes/kit/Basics.h"

namespace scenes::widgets {

struct GoodsParts {
    Node root;
    Ref<ui::Image> picture;
    /// For code to fill.
    Ref<ui::Text> volume;
};

/// What is on offer, in front of turning rays, with its number at the corner.
GoodsParts Goods(Node column, Sprite picture);

/// A well for a price in coins, over one that follows the coins held. Gives the price's label.
Ref<ui::Text> CoinPrice(Node column);

} // namespace scenes::widgets
