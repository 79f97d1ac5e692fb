/*
 * Computes size, anchor point and world matrix on demand: `Invalidate` marks a subtree stale, and
 * `Resolve` recomputes from the nearest fresh parent down.
 */
#include "engine/scene/NodeData.h"

#include "engine/scene/Component.h"

namespace engine {

// Defined here because destroying the owned components needs the complete `Component` type.
NodeData::~NodeData() = default;

const NodeData::Derived& NodeData::Resolve() {
    if (!stale_) {
        return derived_;
    }
    static const Derived Origin;
    const Derived& outer = parent != nullptr ? parent->Resolve() : Origin;
    const Vec2 outerPivot = parent != nullptr ? parent->placement.pivot : Vec2(0);
    const Vec2 anchorSpan = placement.anchorMax - placement.anchorMin;
    derived_.size = outer.size * anchorSpan + placement.sizeDelta;
    // With outer width 200, outer pivot 0.5, anchors 0.5 to 1 and pivot 0.5: 200 * (0.5 + 0.25 -
    // 0.5) = 50.
    derived_.anchorPoint = outer.size * (placement.anchorMin + anchorSpan * placement.pivot - outerPivot);

    Mat4 local = glm::mat4_cast(placement.rotation);
    local[0] *= placement.scale.x;
    local[1] *= placement.scale.y;
    local[2] *= placement.scale.z;
    local[3] = Vec4(placement.offset + Vec3(derived_.anchorPoint, 0), 1);
    derived_.localToWorld = outer.localToWorld * local;
    stale_ = false;
    return derived_;
}

void NodeData::Invalidate() {
    // A stale node's descendants are all stale already.
    if (!std::exchange(stale_, true)) {
        for (const auto& child : ownedChildren) {
            child->Invalidate();
        }
    }
}

} // namespace engine
