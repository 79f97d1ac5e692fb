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
/// A line for code to fill below a header's title. Add it before anything else is added to the header.
Ref<ui::Text> Subtitle(Node header);

/// A 9:16 camera for the models of a menu, which draws between the backdrop and the screen.
Ref<engine::Camera> MenuCamera(Node scene, Vec3 position, float fieldOfView);
/// The length that covers one canvas unit at this distance from the camera.
float CanvasUnitAt(Ref<engine::Camera> camera, float distance);
/// A new node at this distance from the camera, which is seen at the point of the canvas.
Node ModelStand(Ref<engine::Camera> camera, std::string name, Vec2 canvasPoint, float distance);

} // namespace scenes::widgets
