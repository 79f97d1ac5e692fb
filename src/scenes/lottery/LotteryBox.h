#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// The shut box on its shadow. It stands on its node's origin.
Node BuildLotteryBox(Node parent);

struct DrawAnimation {
    /// Inactive. Each activation plays the draw anew, over a filter that takes every touch.
    Node root;
    Ref<ui::Image> racket;
    Node skipButton;
};

/// The box drops in, rattles three times and bursts open, and the racket rises from it.
DrawAnimation BuildDrawAnimation(Node canvas, Action skip);

} // namespace scenes
