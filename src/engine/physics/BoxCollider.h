#pragma once

#include "engine/physics/Box.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

/// A box that bodies bounce off, or a trigger that only notices them. It follows its node's position, but neither
/// turns nor scales with it. The node's tag tells a body what it has met.
class BoxCollider final : public Component {
public:
    struct Surface {
        /// The share of the speed into the surface that a bounce gives back.
        float bounce = 0;
        /// The share of the speed along the surface that a bounce takes away.
        float friction = 0;
    };

    /// For `node.Add<BoxCollider>(size, BoxCollider::Trigger)`.
    static constexpr struct TriggerTag {
    } Trigger{};

    explicit BoxCollider(Vec3 size) : size(size) {}
    BoxCollider(Vec3 size, Surface surface) : size(size), surface(surface) {}
    BoxCollider(Vec3 size, TriggerTag) : size(size), isTrigger(true) {}

    Box Bounds() const { return Box::Around(GetNode().Position(), size); }
    bool IsOnLayers(std::uint32_t layerMask) const { return (layerMask >> GetNode().Layer() & 1U) != 0; }

    Vec3 size;
    Surface surface;
    bool isTrigger = false;
};

} // namespace engine
