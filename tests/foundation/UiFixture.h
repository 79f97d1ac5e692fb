#pragma once

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "support/GameStage.h"

/// A game stage with an empty canvas, on a screen of one pixel to the unit.
class UiFixture : public support::GameTest {
protected:
    static constexpr Sprite SpriteA{"a.png", 10, 20};
    static constexpr Sprite SpriteB{"b.png", 30, 40};

    void SetUp() override {
        NewRun();
        engine::Screen::SetSize(ui::CanvasSize);
        canvas = Node::Create("Canvas");
        canvas.Add<ui::Canvas>(0);
    }

    /// A plain rectangle that takes hits.
    static Node Panel(Node parent, std::string name, Vec2 size = Vec2(200)) {
        const Node node = parent.AddChild(std::move(name));
        node.SetSize(size);
        node.Add<ui::Image>()->takesHits = true;
        return node;
    }

    /// A button that adds to `clicks`.
    Node CountingButton(Node parent) {
        const Node node = Panel(parent, "Button");
        node.Add<ui::Button>()->onClick.Add([this] { ++clicks; });
        return node;
    }

    /// The template of a plain image.
    static Ref<ui::Image> ImageTemplate(Node parent) {
        const engine::Blueprint blueprint{"Template", [](Node node) { node.Add<ui::Image>(); }};
        return blueprint.Instantiate(parent).Get<ui::Image>();
    }

    Node canvas;
    int clicks = 0;
};
