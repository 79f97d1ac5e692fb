/*
 * Owns the node trees under two hidden roots, one for the scene and one for kept objects, and
 * drives the components' life cycle. `Adopt` and `Release` change the structure; `Settle` then
 * compares the state a component should have with the one it has, and calls back for the
 * difference. Changes to the live components or their order raise `version_`, by which cached
 * lists know to rebuild. Callbacks may alter the hierarchy, so loops that run them go by index,
 * often over a copy.
 */
#include "engine/scene/World.h"

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/NodeData.h"

#include <algorithm>

namespace engine {
namespace {

RunLocal<World> world;

// A node counts as within itself. Otherwise the walk climbs past the top, and the empty handle
// gives false.
bool IsWithin(Node node, Node ancestor) {
    while (node && node != ancestor) {
        node = node.Parent();
    }
    return static_cast<bool>(node);
}

} // namespace

World::World() : kept_(std::make_unique<NodeData>()), scene_(std::make_unique<NodeData>()) {}

World::~World() = default;

World& World::Current() {
    return *world;
}

Node World::CreateNode(std::string name, Node parent) {
    NodeData& owner = parent ? *parent.data_ : *scene_;
    auto data = std::make_unique<NodeData>();
    data->name = std::move(name);
    data->layer = owner.layer;
    const Node node(data.get());
    Adopt(std::move(data), owner);
    return node;
}

Node World::Build(std::shared_ptr<const Blueprint> blueprint, Node parent, Node model) {
    const Node node = CreateNode(blueprint->name, parent);
    NodeData& data = *node.data_;
    data.blueprint = std::move(blueprint);
    // While the node is asleep, components added by the builder are only stored. A blueprint built
    // inside another stays dormant too, until the outermost one is done.
    data.asleep = true;
    data.blueprint->build(node);
    // The model's state is applied before waking, so `OnCreate` sees the final placement, and the
    // copy of an inactive model does not wake at all.
    if (model) {
        data.active = model.data_->active;
        data.placement = model.data_->placement;
        // The placement was assigned whole, without `Set`, so the derived values must be marked
        // stale by hand.
        data.Invalidate();
    }
    data.asleep = false;
    Settle(node);
    return node;
}

void World::Reparent(Node node, Node parent) {
    Adopt(Release(*node.data_), parent ? *parent.data_ : *scene_);
    // Raised even if nothing is enabled or disabled, because the hierarchy order has changed.
    ++version_;
    Settle(node);
}

void World::Keep(Node node) {
    // A node directly under the kept root stays where it is, so keeping it twice does not change
    // its order.
    if (node.data_->parent != kept_.get()) {
        Reparent(node, Node(kept_.get()));
    }
}

void World::Attach(Node node, std::unique_ptr<Component> component) {
    Component& added = *component;
    added.node_ = node;
    node.data_->components.push_back(&added);
    node.data_->ownedComponents.push_back(std::move(component));
    // Comes last, so that `OnCreate` can already reach the node and find the component on it.
    Settle(added);
}

void World::Settle(Node node) {
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Settle(*node.Components()[i]);
    }
    // The vector is a stack shared by nested calls. With A and B at 0 and 1, settling A puts its
    // children from 2 on and cuts back to 2, so B is still at 1. Children switched off themselves
    // are left out, as nothing below them can be live.
    const std::size_t first = nodesToSettle_.size();
    std::copy_if(node.Children().begin(), node.Children().end(), std::back_inserter(nodesToSettle_),
                 [](Node child) { return child.IsActive(); });
    const std::size_t end = nodesToSettle_.size();
    for (std::size_t i = first; i < end; ++i) {
        Settle(nodesToSettle_[i]);
    }
    nodesToSettle_.resize(first);
}

void World::Settle(Component& component) {
    const Node node = component.node_;
    if (!component.created_ && node.IsActiveInHierarchy()) {
        // Set before the call, so a settle caused from within `OnCreate` does not create the
        // component again. A disabled component is created too.
        component.created_ = true;
        Log::Guarded([&] { component.OnCreate(); });
    }
    // Asked again, because `OnCreate` may have switched the node off.
    const bool active = node.IsActiveInHierarchy();
    if (component.created_ && !active) {
        Job::EndHostedBy(component);
    }
    const bool live = active && component.enabled_;
    // The new state is stored before the callback, so a nested settle compares against it and does
    // not repeat the callback.
    if (std::exchange(component.live_, live) != live) {
        ++version_;
        Log::Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
    }
}

void World::Doom(Node node) {
    doomed_.push_back(node);
}

void World::DestroyDoomed() {
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may doom more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        // A node doomed twice, or already gone with its parent, reads as empty here.
        if (doomed_[i]) {
            DestroyNow(doomed_[i]);
        }
    }
    doomed_.clear();
}

void World::Clear(bool includingKept) {
    // The lists are read afresh each time, so nodes that an `OnDestroy` adds are removed as well.
    while (!scene_->children.empty() || (includingKept && !kept_->children.empty())) {
        DestroyNow((scene_->children.empty() ? kept_ : scene_)->children.front());
    }
}

void World::Visit(const std::function<void(Node)>& visitor) const {
    for (const NodeData* root : {kept_.get(), scene_.get()}) {
        // NOLINTNEXTLINE(modernize-loop-convert): the visitor may add nodes.
        for (std::size_t i = 0; i < root->children.size(); ++i) {
            root->children[i].Visit(visitor);
        }
    }
}

std::span<Component* const> World::LiveComponents() {
    if (std::exchange(liveVersion_, version_) != version_) {
        live_.clear();
        CollectLive(*kept_);
        CollectLive(*scene_);
    }
    return live_;
}

template <class Call>
void World::ForEachLive(Call call) {
    // Works on a copy stacked above those of outer calls, because callbacks may rebuild the live
    // list. Components that become live meanwhile wait for the next round; those no longer live
    // are skipped.
    const std::size_t first = componentsToCall_.size();
    const std::span<Component* const> live = LiveComponents();
    componentsToCall_.insert(componentsToCall_.end(), live.begin(), live.end());
    const std::size_t end = componentsToCall_.size();
    for (std::size_t i = first; i < end; ++i) {
        Component& component = *componentsToCall_[i];
        if (component.live_) {
            Log::Guarded([&] { call(component); });
        }
    }
    componentsToCall_.resize(first);
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    ForEachLive(call);
}

void World::RunPhase(void (Component::*callback)()) {
    StartNewComponents();
    // A destroyed or inactive exclusive node restricts nothing. `OnStart`, just above, is not
    // restricted in either case.
    const Node only = exclusive && exclusive.IsActiveInHierarchy() ? exclusive : Node();
    ForEachLive([callback, only](Component& component) {
        if (!only || IsWithin(component.node_, only)) {
            (component.*callback)();
        }
    });
}

void World::StartNewComponents() {
    // Repeats until a pass leaves the version alone. From 5 against 7, a pass records 7; if an
    // `OnStart` adds a live component, the version is 8 and another pass follows.
    while (std::exchange(startedVersion_, version_) != version_) {
        ForEachLive([](Component& component) {
            if (!std::exchange(component.started_, true)) {
                component.OnStart();
            }
        });
    }
}

void World::Adopt(std::unique_ptr<NodeData> node, NodeData& parent) {
    node->parent = &parent;
    // The cached matrix and size were derived from the former parent.
    node->Invalidate();
    parent.children.push_back(Node(node.get()));
    parent.ownedChildren.push_back(std::move(node));
}

std::unique_ptr<NodeData> World::Release(NodeData& node) {
    auto& siblings = node.parent->ownedChildren;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& each) { return each.get() == &node; });
    // Ownership moves out before the erase, which would otherwise delete the node. The caller
    // decides whether it lives on.
    std::unique_ptr<NodeData> released = std::move(*found);
    siblings.erase(found);
    std::erase(node.parent->children, Node(&node));
    return released;
}

void World::CollectLive(const NodeData& node) {
    std::copy_if(node.components.begin(), node.components.end(), std::back_inserter(live_),
                 [](const Component* component) { return component->live_; });
    for (const Node child : node.children) {
        if (child.data_->active) {
            CollectLive(*child.data_);
        }
    }
}

void World::DestroyNow(Node node) {
    // Makes the whole subtree inactive, so settling it calls `OnDisable` on live components before
    // they hear `OnDestroy`.
    node.data_->asleep = true;
    Settle(node);
    // Everything is told while everything is still there; only then does the memory go.
    const auto forEachComponent = [node](auto call) {
        node.Visit([&call](Node each) {
            for (std::size_t i = 0; i < each.Components().size(); ++i) {
                Log::Guarded([&] { call(*each.Components()[i]); });
            }
        });
    };
    forEachComponent([](Component& component) {
        if (component.created_) {
            component.OnDestroy();
        }
    });
    // A separate pass, so jobs end only after the last `OnDestroy` has run.
    forEachComponent([](const Component& component) { Job::EndOwnedBy(component); });
    // Dropping the returned owner frees the node, its components and everything below.
    Release(*node.data_);
    ++version_;
}

} // namespace engine
