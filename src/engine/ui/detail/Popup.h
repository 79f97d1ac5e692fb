#pragma once

#include "engine/scene/Component.h"

namespace engine::ui::detail {

/// What lies at and below its node is drawn and hit above all canvases, and escapes the masks above it.
class Popup final : public Component {};

} // namespace engine::ui::detail
