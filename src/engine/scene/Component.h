#pragma once

// A piece of behaviour on a node.
//
// A builder wires a whole scene, or a whole copy of a template, before anything in it wakes. Then each component of an
// active node gets `OnCreate` and `OnEnable`, and later `OnStart`, before its first frame callback. The components of
// an inactive node wait for its first activation. The order is always hierarchy order. The constructor runs before the
// component has a node, so it only stores what it is given.
//
// One frame: input and UI events; `OnFixedStep`, motion and contacts for each physics step owed; `OnFrame`; routines
// and tasks; animation; `OnLateFrame`; destruction; a requested scene load; layout; drawing.
//
// An exception that leaves a callback is logged, and the frame goes on.

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/task/Routine.h"

#include <string_view>

namespace engine {

class Component : public Referable {
public:
    virtual ~Component() = default;

    /// The node that holds this component, for as long as the component lives.
    const Node& GetNode() const { return node_; }

    /// The component's own switch. A disabled one gets no frame callbacks, but its routines go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return live_; }

    RoutineHandle StartRoutine(Routine routine) const { return routine.StartOn(*this); }

    // The engine's calls.

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// After each scene load, on the new scene's components and on those that were kept.
    virtual void OnSceneLoaded() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only on a component that was created.
    virtual void OnDestroy() {}

    /// Both colliders' nodes hear of a contact, and of a collider entering or leaving a trigger.
    virtual void OnContactBegin(Node /*other*/) {}
    virtual void OnContactEnd(Node /*other*/) {}
    virtual void OnTriggerEnter(Node /*other*/) {}
    virtual void OnTriggerExit(Node /*other*/) {}

    /// The application goes to the background, or comes back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// A message to this component's node, by `Scene::SendMessage`.
    virtual void OnMessage(std::string_view /*method*/, std::string_view /*text*/) {}

private:
    friend class World;

    Node node_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
};

} // namespace engine
