#pragma once

#include "engine/Prelude.h"
#include "scenes/court/MatchTuning.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace scenes::models {

inline constexpr float TableWidth = 1.525F;
inline constexpr float TableLength = 2.74F;
inline constexpr float TableTop = 0.78F;
inline constexpr float NetWidth = 1.83F;
inline constexpr float NetTop = tuning::NetTop;

/// What is seen of the table and its net, standing on the parent's origin. Returns the board.
/// The lines lie half a millimetre above `TableTop`, so marks on the table go higher than that.
Ref<engine::MeshRenderer> BuildTable(Node parent);

/// The colours that the board comes in, blue first.
std::vector<std::string> TableTextures();

} // namespace scenes::models
