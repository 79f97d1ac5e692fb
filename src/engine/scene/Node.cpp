/*
 * Turns handle calls into work on `NodeData`. Changes of structure or activity go through the
 * current `World`, which also runs the callbacks that follow from them. Placement writes go
 * through `NodeData::Set`, which marks derived values stale, and reads of matrices, sizes and
 * anchor points call `Resolve`, which brings them up to date. Local position and anchored position
 * share one stored offset, so writing either moves the other.
 */
#include "engine/scene/Node.h"

#include "engine/core/Format.h"
#include "engine/scene/NodeData.h"
#include "engine/scene/World.h"
#include "engine/task/Task.h"

#include <glm/matrix.hpp>

namespace engine {
namespace {

using Placement = NodeData::Placement;

Task<> DestroyLater(Node node, float scaledSeconds) {
    // The node and the deadline live in the coroutine's frame, so the lambda can refer to them
    // across suspensions. The wait also ends as soon as the node is gone.
    const double deadline = Time::Now() + scaledSeconds;
    co_await WaitUntil([&] { return !node || Time::Now() >= deadline; });
    if (node) {
        node.Destroy();
    }
}

} // namespace

Node Blueprint::Instantiate() const {
    return Instantiate(Node());
}

Node Blueprint::Instantiate(Node parent) const {
    // The node shares ownership of a copy, so the blueprint this is called on need not outlive the
    // call.
    return World::Current().Build(std::make_shared<Blueprint>(*this), parent, Node());
}

Node::Node(NodeData* data) : data_(data) {}

Node Node::Create(std::string name) {
    return World::Current().CreateNode(std::move(name), Node());
}

Node Node::AddChild(std::string name) const {
    // `&*data_` checks the handle first. Passing an empty handle on would instead put the child at
    // the top of the scene.
    return World::Current().CreateNode(std::move(name), Node(&*data_));
}

Node Node::Copy(Node parent) const {
    if (!data_->blueprint) {
        throw std::logic_error(Format("\"{0}\" was not made from a blueprint, so it cannot be copied", Name()));
    }
    // Name and components come from running the builder again, so changes made to this node's
    // components since it was built are not carried over.
    return World::Current().Build(data_->blueprint, parent, *this);
}

void Node::Destroy() const {
    World::Current().Doom(Node(&*data_));
}

void Node::DestroyAfter(float scaledSeconds) const {
    DestroyLater(*this, scaledSeconds).Detach();
}

void Node::KeepAcrossScenes() const {
    World::Current().Keep(*this);
}

const std::string& Node::Name() const {
    return data_->name;
}

void Node::SetName(std::string name) const {
    data_->name = std::move(name);
}

const std::string& Node::Tag() const {
    return data_->tag;
}

void Node::SetTag(std::string tag) const {
    data_->tag = std::move(tag);
}

int Node::Layer() const {
    return data_->layer;
}

void Node::SetLayer(int layer) const {
    data_->layer = layer;
}

bool Node::IsActive() const {
    return data_->active;
}

bool Node::IsActiveInHierarchy() const {
    // The walk includes the hidden root. A node whose builder is still running counts as inactive
    // here, and so does everything below it.
    for (const NodeData* node = &*data_; node != nullptr; node = node->parent) {
        if (!node->active || node->asleep) {
            return false;
        }
    }
    return true;
}

void Node::SetActive(bool active) const {
    if (std::exchange(data_->active, active) != active) {
        World::Current().Settle(*this);
    }
}

Node Node::Parent() const {
    NodeData* parent = data_->parent;
    // The hidden roots are the nodes without a parent. They are not handed out, so a node directly
    // under one reports an empty parent.
    const bool atTop = parent == nullptr || parent->parent == nullptr;
    return atTop ? Node() : Node(parent);
}

void Node::SetParent(Node parent) const {
    World::Current().Reparent(*this, parent);
}

std::span<const Node> Node::Children() const {
    return data_->children;
}

Node Node::Find(std::string_view path) const {
    if (path.empty()) {
        return *this;
    }
    const std::size_t slash = path.find('/');
    for (const Node child : Children()) {
        // Only the first child with a matching name is followed. If there are two called "Frame"
        // and the first has no "Title", "Frame/Title" gives an empty handle.
        if (child.Name() == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child : child.Find(path.substr(slash + 1));
        }
    }
    return {};
}

void Node::MoveToFront() const {
    // Takes the stored parent rather than `Parent()`, which is empty at the top: a kept node would
    // then be moved into the scene.
    World::Current().Reparent(*this, Node(data_->parent));
}

void Node::Visit(const std::function<void(Node)>& visitor) const {
    visitor(*this);
    // The children are fetched anew on each pass, because the visitor may add some and so move the
    // list in memory.
    for (std::size_t i = 0; i < Children().size(); ++i) {
        Children()[i].Visit(visitor);
    }
}

std::span<Component* const> Node::Components() const {
    return data_->components;
}

void Node::Attach(std::unique_ptr<Component> component) const {
    World::Current().Attach(*this, std::move(component));
}

Vec3 Node::LocalPosition() const {
    return data_->placement.offset + Vec3(data_->Resolve().anchorPoint, 0);
}

void Node::SetLocalPosition(Vec3 position) const {
    data_->Set(&Placement::offset, position - Vec3(data_->Resolve().anchorPoint, 0));
}

Quat Node::LocalRotation() const {
    return data_->placement.rotation;
}

void Node::SetLocalRotation(Quat rotation) const {
    data_->Set(&Placement::rotation, rotation);
}

Vec3 Node::LocalScale() const {
    return data_->placement.scale;
}

void Node::SetLocalScale(Vec3 scale) const {
    data_->Set(&Placement::scale, scale);
}

Vec3 Node::Position() const {
    return LocalToWorld()[3];
}

void Node::SetPosition(Vec3 position) const {
    const Node parent = Parent();
    // At the top, world and local coordinates coincide, since the hidden roots keep their default
    // placement.
    SetLocalPosition(parent ? parent.ToLocal(position) : position);
}

Quat Node::Rotation() const {
    const Node parent = Parent();
    // Combines rotations alone, so a mirroring or uneven scale in a parent does not show in the
    // result.
    return parent ? parent.Rotation() * LocalRotation() : LocalRotation();
}

void Node::SetRotation(Quat rotation) const {
    const Node parent = Parent();
    // Solves parent * local = rotation for local. Normalizing removes the rounding error of the
    // inverse and the product.
    SetLocalRotation(parent ? glm::normalize(glm::inverse(parent.Rotation()) * rotation) : rotation);
}

const Mat4& Node::LocalToWorld() const {
    return data_->Resolve().localToWorld;
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return LocalToWorld() * Vec4(localPoint, 1);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // With the node at x = 10 and scale 2, world x = 16 gives (16 - 10) / 2 = 3. A zero scale has
    // no inverse, and the non-finite result is caught below.
    const Vec3 local = glm::inverse(glm::mat3(LocalToWorld())) * (worldPoint - Position());
    return IsFinite(local) ? local : Vec3(0);
}

Vec2 Node::AnchorMin() const {
    return data_->placement.anchorMin;
}

Vec2 Node::AnchorMax() const {
    return data_->placement.anchorMax;
}

void Node::SetAnchors(Vec2 min, Vec2 max) const {
    data_->Set(&Placement::anchorMin, min);
    // Offset and size delta stay as they are, so new anchors can move and resize the rectangle.
    data_->Set(&Placement::anchorMax, max);
}

Vec2 Node::Pivot() const {
    return data_->placement.pivot;
}

void Node::SetPivot(Vec2 pivot) const {
    data_->Set(&Placement::pivot, pivot);
}

Vec2 Node::AnchoredPosition() const {
    return data_->placement.offset;
}

void Node::SetAnchoredPosition(Vec2 position) const {
    data_->Set(&Placement::offset, Vec3(position, data_->placement.offset.z));
}

Vec2 Node::SizeDelta() const {
    return data_->placement.sizeDelta;
}

void Node::SetSizeDelta(Vec2 sizeDelta) const {
    data_->Set(&Placement::sizeDelta, sizeDelta);
}

Vec2 Node::Size() const {
    return data_->Resolve().size;
}

void Node::SetSize(Vec2 size) const {
    // In a parent 200 wide with anchors 0 and 1, a width of 180 needs a delta of 180 - 200 * 1 =
    // -20. At the top, the root's size is zero, so the delta equals the size.
    SetSizeDelta(size - data_->parent->Resolve().size * (AnchorMax() - AnchorMin()));
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the local origin: size (100, 40) with pivot (0.5, 0.25) puts the corner at
    // (-50, -10).
    const Vec2 corner = -size * Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace engine
