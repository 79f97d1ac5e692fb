#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"

namespace engine {

/// A copy of the `Blueprint` resource at this path, which outlives scenes.
inline Node KeptCopy(std::string_view path) {
    const Node copy = Resources::Load<Blueprint>(path)->Instantiate();
    copy.KeepAcrossScenes();
    return copy;
}

} // namespace engine
