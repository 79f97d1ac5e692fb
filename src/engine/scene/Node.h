#pragma once

// An object of the scene: a place in a hierarchy, a transform, a rectangle and some components.
//
// `Node` is a checked handle, passed by value. It reads as empty once its object is destroyed, and using an empty one
// throws `EmptyReference`.
//
// The rectangle matters to the UI only. Its anchors are fractions of the parent's rectangle; its size is the anchors'
// span plus `SizeDelta`; its pivot, a fraction of its own size, is its local origin and lies at `AnchoredPosition` from
// the matching point between the anchors. A new node is centred in its parent and has no size.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;
class Node;
struct NodeData;

/// How to build an object. A node remembers the blueprint that it came from, so that it can serve as a template.
struct Blueprint {
    std::string name;
    /// Fills a fresh node. No component of it wakes until this has returned.
    std::function<void(Node)> build;

    /// At the top of the scene.
    Node Instantiate() const;
    Node Instantiate(Node parent) const;
};

class Node {
public:
    Node() = default;

    /// A new, active object at the top of the scene.
    static Node Create(std::string name);
    /// A new, active last child, on this node's layer.
    Node AddChild(std::string name) const;
    /// Runs this node's blueprint again under `parent`, or at the top of the scene when that is empty. The copy takes
    /// this node's placement and active state.
    Node Copy(Node parent) const;

    /// The object and all below it go at the end of the frame.
    void Destroy() const;
    void DestroyAfter(float scaledSeconds) const;
    /// Takes the object out of its scene, so that scene loads leave it alone.
    void KeepAcrossScenes() const;

    explicit operator bool() const { return static_cast<bool>(data_); }
    bool operator==(const Node&) const = default;

    const std::string& Name() const;
    void SetName(std::string name) const;
    const std::string& Tag() const;
    void SetTag(std::string tag) const;
    /// 0 to 31. Cameras and ray casts choose layers by a bit mask.
    int Layer() const;
    void SetLayer(int layer) const;

    /// The node's own switch.
    bool IsActive() const;
    /// Its own and all its parents'.
    bool IsActiveInHierarchy() const;
    /// The components concerned are created, enabled or disabled before this returns.
    void SetActive(bool active) const;

    // Hierarchy

    /// Empty at the top of a scene.
    Node Parent() const;
    /// Becomes the last child, keeping its local placement.
    void SetParent(Node parent) const;
    /// Valid until the children change.
    std::span<const Node> Children() const;
    /// The descendant at a path of names such as "Frame/Title"; this node for the empty path; else empty.
    Node Find(std::string_view path) const;
    /// Becomes the last of its siblings, which the UI draws on top.
    void MoveToFront() const;
    /// This node and all below it, active or not, in hierarchy order. The visitor must not move nodes.
    void Visit(const std::function<void(Node)>& visitor) const;

    // Components

    /// On an active node outside a builder, the component is created and enabled before this returns.
    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) const {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    /// Lets a component's `View` be written in braces.
    template <class T>
    Ref<T> Add(typename T::View&& view) const {
        return Add<T, typename T::View&>(view);
    }

    /// The first component of the type, or empty.
    template <class T>
    Ref<T> Get() const {
        for (Component* component : Components()) {
            if (auto* match = dynamic_cast<T*>(component)) {
                return match;
            }
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() const {
        const Ref<T> component = Get<T>();
        return component ? component : Add<T>();
    }

    /// Looks at this node first.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !Parent() ? own : Parent().template GetInParents<T>();
    }

    /// Looks at this node first, and at inactive ones too.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (const Node child : Children()) {
            found = found ? found : child.GetInChildren<T>();
        }
        return found;
    }

    /// Valid until a component is added.
    std::span<Component* const> Components() const;

    // Transform. The names without "Local" are in world space, which for the UI is canvas units about the centre.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position) const;
    Quat LocalRotation() const;
    void SetLocalRotation(Quat rotation) const;
    Vec3 LocalEulerAngles() const { return ToEuler(LocalRotation()); }
    void SetLocalEulerAngles(Vec3 angles) const { SetLocalRotation(FromEuler(angles)); }
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale) const;

    Vec3 Position() const;
    void SetPosition(Vec3 position) const;
    Quat Rotation() const;
    void SetRotation(Quat rotation) const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 angles) const { SetRotation(FromEuler(angles)); }

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// The origin when the node is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Rectangle

    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    void SetAnchors(Vec2 min, Vec2 max) const;
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot) const;
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) const;
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 sizeDelta) const;

    Vec2 Size() const;
    /// Chooses the `SizeDelta` that gives this size under the present anchors.
    void SetSize(Vec2 size) const;
    /// In the node's own coordinates.
    Rect LocalRect() const;

private:
    friend class World;
    friend struct Blueprint;
    friend struct NodeData;

    explicit Node(NodeData* data);

    void Attach(std::unique_ptr<Component> component) const;

    Ref<NodeData> data_;
};

/// Copies the template that holds `original`, and gives the copy's component of the same type.
template <class T>
Ref<T> Copy(Ref<T> original, Node parent) {
    return original->GetNode().Copy(parent).template Get<T>();
}

} // namespace engine
