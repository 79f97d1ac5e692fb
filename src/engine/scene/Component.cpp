/*
 * Stores the switch, and settles the component only once a node holds it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (node_) {
        World::Current().Settle(*this);
    }
}

} // namespace engine
