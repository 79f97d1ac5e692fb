#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// All the objects of a run, and the keeper of their lifecycle. Game code goes through `Node` and `Scene` instead.
class World {
public:
    World();
    ~World();

    static World& Current();

    /// An empty `parent` stands for the top of the scene.
    Node CreateNode(std::string name, Node parent);
    /// The new node takes the placement and active state of `model`, if there is one.
    Node Build(std::shared_ptr<const Blueprint> blueprint, Node parent, Node model);
    void Reparent(Node node, Node parent);
    void Keep(Node node);
    void Attach(Node node, std::unique_ptr<Component> component);

    /// Makes the callbacks that bring the components in line with their switches.
    void Settle(Node node);
    void Settle(Component& component);

    void Doom(Node node);
    void DestroyDoomed();
    /// Destroys the scene's objects, and those kept across scenes too if asked.
    void Clear(bool includingKept);

    /// The kept objects, then the scene's.
    void Visit(const std::function<void(Node)>& visitor) const;

    /// The live components in hierarchy order. The list stays valid until the next call; entries may stop being live.
    std::span<Component* const> LiveComponents();
    /// Changes whenever that list would.
    std::uint64_t Version() const { return version_; }

    /// Makes the call on every live component.
    void Broadcast(const std::function<void(Component&)>& call);
    /// Starts the components that are new, then makes a frame callback, which an exclusive node keeps to itself.
    void RunPhase(void (Component::*callback)());
    void StartNewComponents();

    Node exclusive;

private:
    void Adopt(std::unique_ptr<NodeData> node, NodeData& parent);
    std::unique_ptr<NodeData> Release(NodeData& node);
    void CollectLive(const NodeData& node);
    void DestroyNow(Node node);

    template <class Call>
    void ForEachLive(Call call);

    std::unique_ptr<NodeData> kept_;
    std::unique_ptr<NodeData> scene_;
    std::vector<Node> doomed_;
    std::vector<Component*> live_;
    /// Scratch stacks: callbacks change the hierarchy and nest, so each walk first copies what it will visit.
    std::vector<Node> nodesToSettle_;
    std::vector<Component*> componentsToCall_;
    std::uint64_t version_ = 1;
    std::uint64_t liveVersion_ = 0;
    std::uint64_t startedVersion_ = 0;
};

} // namespace engine
