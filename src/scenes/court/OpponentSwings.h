#pragma once

#include <memory>

namespace engine {
struct AnimatorController;
} // namespace engine

namespace scenes::court {

enum class Grip { ShakeHand, PenHold };

/// The opponent's steps and strokes, for a node whose +z is towards the net. Each returns to the idle sway by itself.
std::shared_ptr<const engine::AnimatorController> OpponentSwings(Grip grip);

} // namespace scenes::court
