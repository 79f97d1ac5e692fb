#pragma once

#include "scenes/kit/Buttons.h"

namespace scenes::widgets {

/// A canvas of its own, at one of `theme::order`. Its parent is not under another canvas.
Node Canvas(Node parent, std::string name, int order);
/// Makes the node itself one.
Node MakeCanvas(Node node, int order);

struct ScreenParts {
    /// All of the canvas above the banner.
    Node content;
    /// The canvas on which the scene's dialogs open.
    Node dialogs;
};

/// What every scene has: its two canvases, the strip behind the banner, the communication panel and the font manager.
ScreenParts Screen(Node scene);

/// A back button and a title across the top of a screen; gives the row, which has room left at its right.
Node Header(Node content, TextKey title, Action back);

/// A 9:16 camera for the models of a menu, which draws between the backdrop and the screen.
Ref<engine::Camera> MenuCamera(Node scene, Vec3 position, float fieldOfView);

} // namespace scenes::widgets
