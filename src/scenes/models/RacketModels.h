#pragma once

#include "engine/Prelude.h"
#include "engine/render/Material.h"

#include <vector>

namespace scenes::models {

/// The five shapes, by model number. The origin is the middle of a blade about 0.24 wide that faces along z, and the
/// handle points down. Each has one child, which draws all of it with a face's material, so black paints it all over.
std::vector<engine::Blueprint> RacketModels();

/// The forty faces, by racket id less one.
std::vector<engine::Material> RacketMaterials();

} // namespace scenes::models
