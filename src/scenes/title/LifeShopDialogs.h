#pragma once

#include "engine/Prelude.h"

class LifeUseAnim;

namespace scenes {

/// The recovery of the stored lives, and the shop that sells them.
void BuildLifeShop(Node scene, Node canvas);

/// The wait for the next life, in a box that is empty while the lives are full.
Node BuildLifeCountdown(Node parent);

/// A heart that can fly from one widget to another, on a layer of its own over the parent.
Ref<LifeUseAnim> BuildFlyingLife(Node parent, Node from, Node to);

/// The dialog of `CoinShop`.
void BuildCoinPackCheck(Node scene, Node canvas);

} // namespace scenes
