/*
 * Generates setters and adders from one template that is given a vector type and a node's reader
 * and writer as member pointers. What callers name are mostly constants: function objects where
 * several argument forms are needed, and function pointers for the single-axis forms. Adders and
 * axis forms read the vector, change it and write the whole of it back, whereas setting a whole
 * vector needs no read. The second namespace wraps or re-exports the same constants, so both sets
 * run the same code.
 */
#pragma once

// One-line changes to a node's transform and rectangle. Every one takes the node first:
//
//     SetLocalScale(node, 1.2F);      AddPosition(node, 0, 1, 0);      SetAnchoredPositionY(node, 40);
//
// Those that end in X, Y or Z keep the other components. Angles are degrees.

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace TransformExtensions {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace detail {

// The values index a vector's components, so X, Y and Z must stay 0, 1 and 2. The enumeration is
// unscoped because `vector[Changed]` needs the conversion to an integer. Z suits only the Vec3
// properties.
enum Axis { X, Y, Z };

/// The operations on one vector of a node.
template <class Vector, Vector (Node::*Read)() const, void (Node::*Write)(Vector) const>
struct Property {
    /// Takes a vector, or all of its components.
    struct Set {
        void operator()(Node node, Vector value) const { (node.*Write)(value); }
        // The pack lets one overload serve both sizes: it is empty for a Vec2 and holds one number
        // for a Vec3. The built vector then goes to the overload above.
        void operator()(Node node, float x, float y, auto... z) const { (*this)(node, Vector(x, y, z...)); }
    };

    struct Add {
        // Works from what the node holds at the call: (1, 2, 3) with a change of (0, 1, 0) writes
        // (1, 3, 3). Repeated calls add up.
        void operator()(Node node, Vector change) const { (node.*Write)((node.*Read)() + change); }
        void operator()(Node node, float x, float y, auto... z) const { (*this)(node, Vector(x, y, z...)); }
    };

    // The axis is a template argument and the method is static, so each axis gives a plain
    // function that a constant can hold.
    template <Axis Changed>
    static void SetAxis(Node node, float value) {
        // The writer takes only a whole vector, so the current one is fetched first to carry the
        // other components through unchanged.
        Vector vector = (node.*Read)();
        vector[Changed] = value;
        (node.*Write)(vector);
    }

    template <Axis Changed>
    static void AddAxis(Node node, float change) {
        // The node is read here for the sum and again in `SetAxis` for the other components. On
        // (1, 2, 3), adding 5 along Y passes on 2 + 5 = 7, and (1, 7, 3) is written.
        SetAxis<Changed>(node, (node.*Read)()[Changed] + change);
    }
};

using Position = Property<Vec3, &Node::Position, &Node::SetPosition>;
using LocalPosition = Property<Vec3, &Node::LocalPosition, &Node::SetLocalPosition>;
using LocalScale = Property<Vec3, &Node::LocalScale, &Node::SetLocalScale>;
using EulerAngles = Property<Vec3, &Node::EulerAngles, &Node::SetEulerAngles>;
using LocalEulerAngles = Property<Vec3, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles>;
using AnchoredPosition = Property<Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition>;
using SizeDelta = Property<Vec2, &Node::SizeDelta, &Node::SetSizeDelta>;

// Adds forms for two components. The using declaration is needed because the operators declared
// here would otherwise hide the inherited ones, and three numbers or a Vec3 would no longer be
// accepted.
struct SetLocalPosition : LocalPosition::Set {
    using Set::operator();
    // The old z is not read, so a depth set earlier is lost; the single-axis setters keep it.
    void operator()(Node node, Vec2 position) const { node.SetLocalPosition({position, 0}); }
    void operator()(Node node, float x, float y) const { node.SetLocalPosition({x, y, 0}); }
};

// Inherits the vector and three-number forms and adds shorter ones. For two numbers the inherited
// template matches too, with an empty pack, but the non-template overload here is preferred.
struct SetLocalScale : LocalScale::Set {
    using Set::operator();
    void operator()(Node node, float scale) const { node.SetLocalScale(Vec3(scale)); }
    // z is read back from the node: on a scale of (1, 1, 3), the numbers 2 and 2 give (2, 2, 3).
    void operator()(Node node, float x, float y) const { node.SetLocalScale({x, y, node.LocalScale().z}); }
};

struct AddLocalScale : LocalScale::Add {
    using Add::operator();
    // Adds to each axis and does not multiply: (1, 2, 1) with 0.5 becomes (1.5, 2.5, 1.5). The
    // Vec3 selects the inherited overload, so this does not call itself.
    void operator()(Node node, float change) const { (*this)(node, Vec3(change)); }
};

} // namespace detail

// Objects rather than functions, so that one name carries several argument forms and can be passed
// by reference as the template argument of `ThreeNumbers`.
inline constexpr detail::Position::Set SetPosition;
inline constexpr detail::Position::Add AddPosition;
// `auto` turns the function into a pointer, so the single-axis names take just a node and a number
// and have no overloads.
inline constexpr auto SetPositionX = detail::Position::SetAxis<detail::X>;
inline constexpr auto SetPositionY = detail::Position::SetAxis<detail::Y>;
inline constexpr auto SetPositionZ = detail::Position::SetAxis<detail::Z>;
inline constexpr auto AddPositionX = detail::Position::AddAxis<detail::X>;
inline constexpr auto AddPositionY = detail::Position::AddAxis<detail::Y>;
inline constexpr auto AddPositionZ = detail::Position::AddAxis<detail::Z>;

/// Given only x and y, this sets z to 0.
inline constexpr detail::SetLocalPosition SetLocalPosition;
inline constexpr detail::LocalPosition::Add AddLocalPosition;
inline constexpr auto SetLocalPositionX = detail::LocalPosition::SetAxis<detail::X>;
inline constexpr auto SetLocalPositionY = detail::LocalPosition::SetAxis<detail::Y>;
inline constexpr auto SetLocalPositionZ = detail::LocalPosition::SetAxis<detail::Z>;
inline constexpr auto AddLocalPositionX = detail::LocalPosition::AddAxis<detail::X>;
inline constexpr auto AddLocalPositionY = detail::LocalPosition::AddAxis<detail::Y>;
inline constexpr auto AddLocalPositionZ = detail::LocalPosition::AddAxis<detail::Z>;

/// One number counts for all three axes. Given only x and y, this keeps z.
inline constexpr detail::SetLocalScale SetLocalScale;
inline constexpr detail::AddLocalScale AddLocalScale;
inline constexpr auto SetLocalScaleX = detail::LocalScale::SetAxis<detail::X>;
inline constexpr auto SetLocalScaleY = detail::LocalScale::SetAxis<detail::Y>;
inline constexpr auto SetLocalScaleZ = detail::LocalScale::SetAxis<detail::Z>;
inline constexpr auto AddLocalScaleX = detail::LocalScale::AddAxis<detail::X>;
inline constexpr auto AddLocalScaleY = detail::LocalScale::AddAxis<detail::Y>;
inline constexpr auto AddLocalScaleZ = detail::LocalScale::AddAxis<detail::Z>;

inline constexpr detail::EulerAngles::Set SetEulerAngles;
inline constexpr detail::EulerAngles::Add AddEulerAngles;
// The other two angles are written back as the node reports them at that moment.
inline constexpr auto SetEulerAnglesX = detail::EulerAngles::SetAxis<detail::X>;
inline constexpr auto SetEulerAnglesY = detail::EulerAngles::SetAxis<detail::Y>;
inline constexpr auto SetEulerAnglesZ = detail::EulerAngles::SetAxis<detail::Z>;
inline constexpr auto AddEulerAnglesX = detail::EulerAngles::AddAxis<detail::X>;
inline constexpr auto AddEulerAnglesY = detail::EulerAngles::AddAxis<detail::Y>;
inline constexpr auto AddEulerAnglesZ = detail::EulerAngles::AddAxis<detail::Z>;

inline constexpr detail::LocalEulerAngles::Set SetLocalEulerAngles;
inline constexpr detail::LocalEulerAngles::Add AddLocalEulerAngles;
inline constexpr auto SetLocalEulerAnglesX = detail::LocalEulerAngles::SetAxis<detail::X>;
inline constexpr auto SetLocalEulerAnglesY = detail::LocalEulerAngles::SetAxis<detail::Y>;
inline constexpr auto SetLocalEulerAnglesZ = detail::LocalEulerAngles::SetAxis<detail::Z>;
inline constexpr auto AddLocalEulerAnglesX = detail::LocalEulerAngles::AddAxis<detail::X>;
inline constexpr auto AddLocalEulerAnglesY = detail::LocalEulerAngles::AddAxis<detail::Y>;
inline constexpr auto AddLocalEulerAnglesZ = detail::LocalEulerAngles::AddAxis<detail::Z>;

// A Vec2 property: its number form takes two numbers, and there is no Z variant.
inline constexpr detail::AnchoredPosition::Set SetAnchoredPosition;
inline constexpr detail::AnchoredPosition::Add AddAnchoredPosition;
inline constexpr auto SetAnchoredPositionX = detail::AnchoredPosition::SetAxis<detail::X>;
inline constexpr auto SetAnchoredPositionY = detail::AnchoredPosition::SetAxis<detail::Y>;
inline constexpr auto AddAnchoredPositionX = detail::AnchoredPosition::AddAxis<detail::X>;
inline constexpr auto AddAnchoredPositionY = detail::AnchoredPosition::AddAxis<detail::Y>;

// The size has setters only; `detail::SizeDelta::Add` exists, but no constant exposes it.
inline constexpr detail::SizeDelta::Set SetSizeDelta;
inline constexpr auto SetSizeDeltaX = detail::SizeDelta::SetAxis<detail::X>;
inline constexpr auto SetSizeDeltaY = detail::SizeDelta::SetAxis<detail::Y>;

/// Turns the node about the world's z axis so that `forward`, its right or its up, points at the target.
void LookAt2D(Node self, Vec3 target, Vec2 forward);
// The target's position is read once, at the call, so a target that moves later needs another
// call.
void LookAt2D(Node self, Node target, Vec2 forward);
/// The same, with the direction taken between local positions.
void LookAt2DLocal(Node self, Vec3 target, Vec2 forward);
// The two local positions are subtracted as they stand, so both nodes should share a parent;
// otherwise the positions belong to different spaces.
void LookAt2DLocal(Node self, Node target, Vec2 forward);
/// 90 for up, and 0 for any other direction.
float GetForwardDiffPoint(Vec2 forward);

} // namespace TransformExtensions

/// The framework's smaller set: of the position, scale and angle setters, only those of three numbers or of one axis.
namespace KB::TransformExtensions {

namespace Full = ::TransformExtensions;
using engine::Node;

/// One of the full set's members, given three numbers.
template <const auto& Member>
struct ThreeNumbers {
    // Three floats select the member's number form with one z. The vector and shorter forms cannot
    // be reached through this wrapper.
    void operator()(Node node, float x, float y, float z) const { Member(node, x, y, z); }
};

// These wrappers are new objects, distinct from the full set's of the same name, so opening both
// namespaces in one scope makes such a name ambiguous. The axis names below are the same entities
// in both and do not clash.
inline constexpr ThreeNumbers<Full::SetPosition> SetPosition;
inline constexpr ThreeNumbers<Full::AddPosition> AddPosition;
// z has to be given here, so the two-number form that resets it to 0 is out of reach.
inline constexpr ThreeNumbers<Full::SetLocalPosition> SetLocalPosition;
inline constexpr ThreeNumbers<Full::AddLocalPosition> AddLocalPosition;
// An even scale takes three equal numbers here.
inline constexpr ThreeNumbers<Full::SetLocalScale> SetLocalScale;
inline constexpr ThreeNumbers<Full::AddLocalScale> AddLocalScale;
inline constexpr ThreeNumbers<Full::SetEulerAngles> SetEulerAngles;
inline constexpr ThreeNumbers<Full::AddEulerAngles> AddEulerAngles;
inline constexpr ThreeNumbers<Full::SetLocalEulerAngles> SetLocalEulerAngles;
inline constexpr ThreeNumbers<Full::AddLocalEulerAngles> AddLocalEulerAngles;

using Full::AddEulerAnglesX, Full::AddEulerAnglesY, Full::AddEulerAnglesZ;
using Full::AddLocalEulerAnglesX, Full::AddLocalEulerAnglesY, Full::AddLocalEulerAnglesZ;
using Full::AddLocalPositionX, Full::AddLocalPositionY, Full::AddLocalPositionZ;
using Full::AddLocalScaleX, Full::AddLocalScaleY, Full::AddLocalScaleZ;
using Full::AddPositionX, Full::AddPositionY, Full::AddPositionZ;
using Full::SetEulerAnglesX, Full::SetEulerAnglesY, Full::SetEulerAnglesZ;
using Full::SetLocalEulerAnglesX, Full::SetLocalEulerAnglesY, Full::SetLocalEulerAnglesZ;
using Full::SetLocalPositionX, Full::SetLocalPositionY, Full::SetLocalPositionZ;
using Full::SetLocalScaleX, Full::SetLocalScaleY, Full::SetLocalScaleZ;
using Full::SetPositionX, Full::SetPositionY, Full::SetPositionZ;

} // namespace KB::TransformExtensions
