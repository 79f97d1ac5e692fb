/*
 * Builds the frame that a scene's own widgets hang on, and the helpers that line models up with
 * it. Screen gives its two canvases back as ScreenParts; Header fills the top of such a content
 * node, and Subtitle then rebuilds part of that header. CanvasUnitAt turns canvas units into
 * lengths before a camera, and ModelStand uses it to place a node.
 */
#include "scenes/kit/Screen.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/camera/AdjustAspect.h"
#include "foundation/localization/FontManager.h"
#include "scenes/Sprites.h"
#include "scenes/kit/Overlays.h"

namespace scenes::widgets {

Node Canvas(Node parent, std::string name, int order) {
    return MakeCanvas(parent.AddChild(std::move(name)), order);
}

Node MakeCanvas(Node node, int order) {
    node.SetSize(ui::CanvasSize);
    node.Add<ui::Canvas>(order);
    return node;
}

ScreenParts Screen(Node scene) {
    scene.AddChild("FontManager").Add<FontManager>();
    const Node canvas = Canvas(scene, "Screen", theme::order::Screen);
    const Node content = Fill(canvas.AddChild("Content"), {.bottom = theme::BannerHeight});
    Paint(Put(canvas.AddChild("Banner Strip"), anchor::Bottom, {}, {ui::CanvasSize.x, theme::BannerHeight}), {},
          theme::Night);
    const Node dialogs = Canvas(scene, "Dialogs", theme::order::Dialogs);
    BuildCommunicationPanel(scene);
    return {content, dialogs};
}

Node Header(Node content, TextKey title, Action back) {
    const Vec2 size(ui::CanvasSize.x - 2 * theme::Margin, theme::SmallestHitArea);
    const Node row = Put(Named(Row(content), "Header"), anchor::Top, {0, -theme::Gap}, size);
    IconButton(row, "Back", sprite::IconBack, std::move(back), SoundName::Se::SE_ButtonCancel);
    Flex(Label(row, title, {.size = 38, .heavy = true, .align = engine::Align::Start, .oneLine = true}));
    return row;
}

Ref<ui::Text> Subtitle(Node header) {
    // Header adds the title last, so back() is the title only while nothing follows it, and it is
    // fetched before the column becomes the last child. The column takes over the title's share of
    // the row.
    const Node title = Flex(header.Children().back(), 0);
    const Node lines = Flex(Column(header, -4));
    title.SetParent(lines);
    return ValueLabel(
        lines, {.size = theme::SmallestText, .color = theme::Mist, .align = engine::Align::Start, .oneLine = true});
}

Ref<engine::Camera> MenuCamera(Node scene, Vec3 position, float fieldOfView) {
    const Node node = scene.AddChild("Camera");
    node.SetLocalPosition(position);
    const auto camera = node.Add<engine::Camera>();
    camera->fieldOfView = fieldOfView;
    camera->order = theme::order::Camera;
    node.Add<KB::AdjustAspect>();
    return camera;
}

float CanvasUnitAt(Ref<engine::Camera> camera, float distance) {
    // At 60 degrees and a distance of 10 the view is 2 * 10 * tan(30 degrees) = 11.55 high.
    const float viewHeight = 2 * distance * std::tan(glm::radians(camera->fieldOfView) / 2);
    return viewHeight / ui::CanvasSize.y;
}

Node ModelStand(Ref<engine::Camera> camera, std::string name, Vec2 canvasPoint, float distance) {
    const Node stand = camera->GetNode().AddChild(std::move(name));
    // As a child of the camera, the stand follows it. The field of view is read once, so a later
    // change does not move the stand.
    stand.SetLocalPosition({canvasPoint * CanvasUnitAt(camera, distance), distance});
    return stand;
}

} // namespace scenes::widgets
