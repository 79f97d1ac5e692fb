#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Marks the object that stands for the player's ears. Every sound is mixed flat, so where it stands changes nothing.
class AudioListener final : public Component {};

} // namespace engine
