#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine::ui {
class Canvas;
class Graphic;
class Group;
} // namespace engine::ui

namespace engine::ui::detail {

/// The live UI flattened into drawing order, so that drawing and hit tests need not search the hierarchy. It is made
/// anew only when the set of live components has changed.
class Outline {
public:
    /// A canvas, group, mask or popup: something that acts on all that lies below it.
    struct Scope {
        /// Comes earlier in `Scopes`; `None` for a canvas.
        int parent = None;
        const Canvas* canvas = nullptr;
        const Group* group = nullptr;
        Node mask;
        bool popup = false;
    };

    struct Item {
        Node node;
        Graphic* graphic = nullptr;
        int scope = None;
    };

    static constexpr int None = -1;

    /// Valid until game code runs.
    static Outline& Current();

    std::span<const Canvas* const> CanvasesBackToFront();
    std::span<const Scope> Scopes() const { return scopes_; }
    /// Back to front, without its popups.
    std::span<const Item> ItemsOf(const Canvas& canvas) const;
    std::span<const Item> PopupItems() const { return popupItems_; }

private:
    struct Section {
        const Canvas* canvas = nullptr;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Rebuild();
    void Collect(Node node, int scope, bool inPopup);

    std::uint64_t sceneVersion_ = 0;
    std::vector<Scope> scopes_;
    std::vector<Item> items_;
    std::vector<Item> popupItems_;
    std::vector<Section> sections_;
    std::vector<const Canvas*> sortedCanvases_;
};

} // namespace engine::ui::detail
