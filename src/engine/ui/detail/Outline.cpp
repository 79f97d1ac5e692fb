/*
 * Flattens the hierarchy below each live canvas into one list of graphics and one of scopes,
 * rebuilt when the scene's version has moved on. Collect walks depth first and passes down the
 * index of the innermost scope, so a parent index is lower than that of its child. Graphics in
 * popups go to a list shared by all canvases.
 */
#include "engine/ui/detail/Outline.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/detail/Popup.h"

#include <typeinfo>

namespace engine::ui::detail {
namespace {

RunLocal<Outline> current;

/// For final classes, and much cheaper than a cast that fails.
template <class T>
const T* LiveOn(Node node) {
    for (const Component* component : node.Components()) {
        if (component->IsLive() && typeid(*component) == typeid(T)) {
            return static_cast<const T*>(component);
        }
    }
    return nullptr;
}

} // namespace

Outline& Outline::Current() {
    if (std::exchange(current->sceneVersion_, Scene::detail::Version()) != Scene::detail::Version()) {
        current->Rebuild();
    }
    return *current;
}

std::span<const Canvas* const> Outline::CanvasesBackToFront() {
    // By insertion, which keeps equal orders in hierarchy order and needs no memory.
    const auto isBehind = [](const Canvas* a, const Canvas* b) { return a->order < b->order; };
    // Sorted again on each call, since a change of `order` alone need not cause a rebuild.
    sortedCanvases_.clear();
    for (const Section& section : sections_) {
        // The upper bound puts a canvas behind those of equal order already placed: orders 0, 1, 0
        // come out as first, third, second.
        const auto place = std::upper_bound(sortedCanvases_.begin(), sortedCanvases_.end(), section.canvas, isBehind);
        sortedCanvases_.insert(place, section.canvas);
    }
    return sortedCanvases_;
}

std::span<const Outline::Item> Outline::ItemsOf(const Canvas& canvas) const {
    for (const Section& section : sections_) {
        if (section.canvas == &canvas) {
            return std::span(items_).subspan(section.first, section.count);
        }
    }
    return {};
}

void Outline::Rebuild() {
    scopes_.clear();
    items_.clear();
    popupItems_.clear();
    sections_.clear();
    for (const Canvas* canvas : Scene::Live<Canvas>()) {
        const std::size_t first = items_.size();
        // Added before the walk, so that its index can be handed to Collect as the root of the
        // chain.
        scopes_.push_back({.canvas = canvas});
        Collect(canvas->GetNode(), static_cast<int>(scopes_.size()) - 1, false);
        // The canvas's items are contiguous because the walk finishes before the next canvas
        // starts.
        sections_.push_back({canvas, first, items_.size() - first});
    }
}

void Outline::Collect(Node node, int scope, bool inPopup) {
    const Scope own{.parent = scope,
                    .group = LiveOn<Group>(node),
                    .mask = LiveOn<Mask>(node) != nullptr ? node : Node(),
                    .popup = LiveOn<Popup>(node) != nullptr};
    if (own.group != nullptr || own.mask || own.popup) {
        scope = static_cast<int>(scopes_.size());
        // One scope holds all that acts on this node. It is added before the node's graphics are
        // gathered, so it governs those as well as the children.
        scopes_.push_back(own);
        inPopup = inPopup || own.popup;
    }
    for (Component* component : node.Components()) {
        if (auto* graphic = component->IsLive() ? dynamic_cast<Graphic*>(component) : nullptr) {
            (inPopup ? popupItems_ : items_).push_back({node, graphic, scope});
        }
    }
    for (const Node child : node.Children()) {
        if (child.IsActive()) {
            Collect(child, scope, inPopup);
        }
    }
}

} // namespace engine::ui::detail
