#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// What a `Node` refers to. Private to the scene code.
struct NodeData final : Referable {
    struct Placement {
        /// The anchored position, and the local z.
        Vec3 offset{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Vec2 anchorMin{0.5F};
        Vec2 anchorMax{0.5F};
        Vec2 pivot{0.5F};
        Vec2 sizeDelta{0};
    };

    /// What follows from this node's placement and its parents'.
    struct Derived {
        Vec2 size{0};
        /// The point between the anchors from which `offset` counts, in the parent's coordinates.
        Vec2 anchorPoint{0};
        Mat4 localToWorld{1};
    };

    NodeData() = default;
    /// Takes its children and components with it.
    ~NodeData();

    const Derived& Resolve();
    /// The placement of this node, or of a parent, has changed.
    void Invalidate();

    /// Changes one field of the placement. Writing the same value again costs nothing.
    template <class Value>
    void Set(Value Placement::*field, Value value) {
        if (placement.*field != value) {
            placement.*field = value;
            Invalidate();
        }
    }

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    /// Its builder is still at work, or it is on its way out: it counts as inactive.
    bool asleep = false;
    NodeData* parent = nullptr;
    std::vector<Node> children;
    std::vector<Component*> components;
    std::shared_ptr<const Blueprint> blueprint;
    Placement placement;

    // The owners behind `children` and `components`, in no order.
    std::vector<std::unique_ptr<NodeData>> ownedChildren;
    std::vector<std::unique_ptr<Component>> ownedComponents;

private:
    Derived derived_;
    bool stale_ = true;
};

} // namespace engine
