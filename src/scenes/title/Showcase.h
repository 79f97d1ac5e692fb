#pragma once

// The title's picture. Its backdrop and its logo are up from the launch on.

#include "engine/Prelude.h"

namespace scenes {

void BuildTitleBackdrop(Node scene);
/// The parent reaches to the top of the screen.
Ref<ui::Image> BuildLogo(Node parent);
/// A ball that is kept in play by the player's racket, over their shadows. Gives the parent for the racket's model;
/// nothing shows while that is empty.
Node BuildRacketShowcase(Node scene);

} // namespace scenes
