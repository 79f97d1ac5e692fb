#pragma once

#include "engine/Prelude.h"

#include <vector>

namespace scenes::models {

/// A new child that draws the earth, north up.
Node BuildGlobe(Node parent, float radius);

/// For each `Country`, the rotation that turns it, north up, to a camera that looks along z.
std::vector<Vec3> GlobeCountryAngles();

} // namespace scenes::models
