#pragma once

// The words that cross the play area. None of them takes touches.

#include "engine/Prelude.h"

class Judge;

namespace scenes {

/// The calls that end a rally.
Ref<Judge> BuildJudge(Node content);

struct ServeBanners {
    Node player;
    Node enemy;
};

ServeBanners BuildServeBanners(Node content);

} // namespace scenes
