/*
 * Works out how long a clip lasts and supplies the ready-made setters that its tracks apply to
 * nodes. Each setter for a single axis reads the node's present vector, replaces one component and
 * writes the whole back, so tracks for different axes can share a node.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/ui/Group.h"

namespace engine {
namespace {

template <class Vector>
Vector With(Vector vector, int axis, float value) {
    // The parameter is a copy, so the caller's vector stays as it was.
    vector[axis] = value;
    return vector;
}

} // namespace

float AnimationClip::Length() const {
    // With `seconds` at 1, a curve of 0.25 and an event at 1.5, the length is 1.5. An empty clip
    // with no `seconds` has length 0, which `Animator` treats specially.
    float length = seconds;
    for (const Track& track : tracks) {
        length = std::max(length, track.curve.Duration());
    }
    for (const Event& event : events) {
        length = std::max(length, event.time);
    }
    return length;
}

namespace animate {

void X(Node node, float value) {
    node.SetLocalPosition(With(node.LocalPosition(), 0, value));
}

void Y(Node node, float value) {
    node.SetLocalPosition(With(node.LocalPosition(), 1, value));
}

void Z(Node node, float value) {
    node.SetLocalPosition(With(node.LocalPosition(), 2, value));
}

void AnchoredX(Node node, float value) {
    node.SetAnchoredPosition(With(node.AnchoredPosition(), 0, value));
}

void AnchoredY(Node node, float value) {
    node.SetAnchoredPosition(With(node.AnchoredPosition(), 1, value));
}

void AngleX(Node node, float value) {
    node.SetLocalEulerAngles(With(node.LocalEulerAngles(), 0, value));
}

void AngleY(Node node, float value) {
    node.SetLocalEulerAngles(With(node.LocalEulerAngles(), 1, value));
}

void AngleZ(Node node, float value) {
    node.SetLocalEulerAngles(With(node.LocalEulerAngles(), 2, value));
}

void ScaleX(Node node, float value) {
    node.SetLocalScale(With(node.LocalScale(), 0, value));
}

void ScaleY(Node node, float value) {
    node.SetLocalScale(With(node.LocalScale(), 1, value));
}

void Scale(Node node, float value) {
    node.SetLocalScale(Vec3(value));
}

void Alpha(Node node, float value) {
    node.GetOrAdd<ui::Group>()->alpha = value;
}

void Active(Node node, float value) {
    // Exactly 0.5 still means inactive; a straight curve from 0 to 1 switches the node on just
    // past its middle.
    node.SetActive(value > 0.5F);
}

} // namespace animate
} // namespace engine
