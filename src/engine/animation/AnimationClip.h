#pragma once

// A clip moves properties of the animated node and of its descendants along curves:
//
//     AnimationClip pop{.tracks = {{"", animate::Scale, {{0, 0.8F}, {0.25F, 1, Ease::OutBack}}},
//                                  {"Label", animate::Alpha, {{0, 0}, {0.1F, 1}}}}};

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AnimationClip {
    struct Track {
        /// From the animated node, as for `Node::Find`. A track whose node is missing does nothing.
        std::string path;
        std::function<void(Node, float)> apply;
        Curve curve;
    };

    /// Fires once each time playback passes its time, with the animated node.
    struct Event {
        float time = 0;
        std::function<void(Node)> fire;
    };

    std::vector<Track> tracks;
    /// Those that fall into the same frame fire in this order.
    std::vector<Event> events;
    bool loop = false;
    /// The least length; the last key or event makes the clip longer.
    float seconds = 0;

    float Length() const;
};

/// The usual properties. All are local to the node.
namespace animate {

void X(Node node, float value);
void Y(Node node, float value);
void Z(Node node, float value);
void AnchoredX(Node node, float value);
void AnchoredY(Node node, float value);
/// One Euler angle each; several may drive the same node, as long as x stays within ±90.
void AngleX(Node node, float value);
void AngleY(Node node, float value);
void AngleZ(Node node, float value);
void Scale(Node node, float value);
void ScaleX(Node node, float value);
void ScaleY(Node node, float value);
/// The alpha of the node's `ui::Group`, which is added when it has none.
void Alpha(Node node, float value);
/// Active above one half.
void Active(Node node, float value);

} // namespace animate
} // namespace engine
