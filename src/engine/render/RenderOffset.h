#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Has its node, all below it and their trails drawn a little away from where they are. That is how something moved in
/// fixed steps is shown between two of them.
class RenderOffset : public Component {
public:
    /// In world space. It is asked for late in the frame, after the physics steps.
    virtual Vec3 DrawOffset() const = 0;

    /// Where a node is drawn, for whatever has to follow it on screen.
    static Vec3 DrawnPosition(Node node) {
        const Ref<RenderOffset> offset = node.GetInParents<RenderOffset>();
        return node.Position() + (offset ? offset->DrawOffset() : Vec3(0));
    }
};

} // namespace engine
