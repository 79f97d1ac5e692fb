/*
 * Assembles the demonstration in layers: a filter, a panel with words and buttons, a second
 * camera's view in the middle, and a canvas with the finger above that view. AddDemoStrokes
 * supplies the touch node, and Finger turns its position and activity into a hand on the screen in
 * each late frame. DemoController receives these parts together with the court's rackets and ball,
 * and the two buttons call it. The pieces hang under one inactive overlay node, except the blur on
 * the main camera and what the strokes add to the racket.
 */
#include "scenes/training/DemoOverlay.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/camera/DemoCameraAspect.h"
#include "match/ball/BallMove.h"
#include "match/camera/CameraMove.h"
#include "match/racket/DemoPlayerRacket.h"
#include "match/racket/RacketTraining.h"
#include "match/training/Blur.h"
#include "match/training/DemoController.h"
#include "match/training/DemoPlayText.h"
#include "scenes/court/Court.h"
#include "scenes/kit/Widgets.h"
#include "scenes/training/DemoStrokes.h"
#include "scenes/training/Lessons.h"

namespace scenes::training {
namespace {

using namespace widgets;
using engine::Ease;
namespace animate = engine::animate;

/// The camera's view is always in the middle of the screen, so the panel is laid out around it.
constexpr Vec2 WindowSize{612, 576};
constexpr float PanelMargin = 28;
constexpr float RoomAboveWindow = 164;
constexpr float RoomBelowWindow = theme::ButtonHeight + 2 * PanelMargin;
// Times both the panel's pop and the window's activation, so the two stay in step when it changes.
constexpr float PopSeconds = 0.26F;

/// A hand over the place where the demonstration's camera shows the touch. It hovers while that is inactive.
class Finger final : public engine::Component {
public:
    struct View {
        Ref<engine::Camera> camera;
        Node touch;
        Node hand;
        Node contact;
    };

    explicit Finger(View view) : view_(view) {}

    // Projects the touch through the demonstration's camera into canvas coordinates. The position
    // is read even while the touch is inactive, so the raised hand keeps following the racket.
    void OnLateFrame() override {
        constexpr Vec2 Hover{14, -18};

        GetNode().SetAnchoredPosition(ui::ScreenToCanvas(view_.camera->WorldToScreenPoint(view_.touch.Position())));
        const bool down = view_.touch.IsActive();
        view_.contact.SetActive(down);
        view_.hand.SetAnchoredPosition(down ? Vec2(0) : Hover);
        view_.hand.SetLocalScale(Vec3(down ? 1 : 1.18F));
    }

private:
    View view_;
};

void AddFinger(Node canvas, Ref<engine::Camera> camera, Node touch) {
    const Node finger = canvas.AddChild("Finger");
    const Node contact = finger.AddChild("Contact");
    Picture(contact, sprite::Circle, Vec2(40), theme::White.WithAlpha(0.5F));
    Animate(NodeOf(Picture(contact, sprite::Ring, Vec2(120))),
            {.tracks = {{"", animate::Scale, {{0, 0.35F}, {0.25F, 1, Ease::Out}}},
                        {"", animate::Alpha, {{0.1F, 1}, {0.3F, 0}}}}});
    const Node hand = NodeOf(Picture(finger, sprite::Finger, Vec2(116)));
    // The pivot is the point that lies on the touch, and scaling leaves it in place. It is a
    // quarter of the way across the picture, 29 of its 116.
    hand.SetPivot({0.25F, 0.875F});
    finger.Add<Finger>({camera, touch, hand, contact});
}

Ref<engine::Camera> BuildCamera(Node parent) {
    const Node rig = parent.AddChild("Rig");
    // Far enough up and back for the closest view, the serve's, to hold the whole toss.
    rig.SetLocalPosition({0, 0.4F, -0.85F});
    const Node node = rig.AddChild("DemoCamera");
    // With the rig unrotated the two offsets add up, which puts the camera 2.15 above and 3.25
    // behind the rig's parent.
    node.SetLocalPosition({0, 1.75F, -2.4F});
    node.SetLocalEulerAngles({28.5F, 0, 0});

    const auto camera = node.Add<engine::Camera>();
    camera->fieldOfView = 44;
    camera->order = order::DemoCamera;
    const auto aspect = node.Add<DemoCameraAspect>({camera});
    // The view is set in shares of the canvas, 612 of its width and 576 of its height, so that it
    // coincides with the window left for it in the panel.
    aspect->defaultWidth = WindowSize.x / ui::CanvasSize.x;
    aspect->defaultHeight = WindowSize.y / ui::CanvasSize.y;
    return camera;
}

struct PanelParts {
    Ref<DemoPlayText> description;
    Node actions;
};

PanelParts BuildPanel(Node canvas) {
    const Node middle = Box(canvas, "Panel", WindowSize);
    // Negative insets push the frame out past the middle box: to 612 + 2 * 28 = 668 wide, with 164
    // more above for the title and words, and room for the buttons below.
    const Node panel = Fill(middle.AddChild("Frame"), {-PanelMargin, -RoomAboveWindow, -PanelMargin, -RoomBelowWindow});
    Paint(panel, sprite::Panel);
    Paint(Fill(middle.AddChild("Window"), {2, 2, 2, 2}), sprite::Round24, theme::Ink);
    Animate(middle, {.tracks = {{"", animate::Scale, {{0, 0.8F}, {PopSeconds, 1, Ease::OutBack}}},
                                {"", animate::Alpha, {{0, 0}, {0.1F, 1}}}}});
    PerLesson(panel, [&](int number) { return TitlePlate(panel, Lessons.at(number).title)->GetNode().Parent(); });

    // Reaches from 48 to 152 below the frame's top, which leaves 12 free above the window.
    const auto words = Put(ValueLabel(panel, {.size = 28}), anchor::Top, {0, -48}, {WindowSize.x, 104});
    return {.description = panel.Add<DemoPlayText>({words}),
            .actions = Put(Row(panel), anchor::Bottom, {0, PanelMargin}, {WindowSize.x, theme::ButtonHeight})};
}

/// The camera cannot pop in with the panel, so its view fades in once that has come to rest.
Ref<engine::Camera> BuildWindow(Node parent, Node touch) {
    constexpr float FrameOverlap = 6;

    const Node window = Hidden(parent.AddChild("Window"));
    // The animation runs on the parent, since the inactive window could not switch itself on. The
    // step key does so at 0.26 seconds, just as the panel's scale settles at 1.
    Animate(parent, {.tracks = {{"Window", animate::Active, {{0, 0}, {PopSeconds, 1, Ease::Step}}}}});
    const auto camera = BuildCamera(window);
    const Node canvas = Canvas(window, "Front", order::DemoFinger);
    // An opaque sheet over the camera's picture; clearing it in 0.2 seconds is what makes the view
    // seem to fade in.
    const Node cover = Box(canvas, "Cover", WindowSize);
    Paint(cover, {}, theme::Ink);
    Animate(cover, {.tracks = {{"", animate::Alpha, {{0, 1}, {0.2F, 0}}}}});
    Paint(Box(canvas, "Rim", WindowSize + 2 * FrameOverlap), sprite::WindowFrame);
    AddFinger(canvas, camera, touch);
    return camera;
}

} // namespace

Node BuildDemoOverlay(Node scene, const TrainingCourt& court, Ref<TrainingGameController> controller,
                      std::vector<Node> playerUis, Ref<ui::Text> nextTutorialText) {
    const Node overlay = Hidden(scene.AddChild("Demonstration"));
    BackFilter(Canvas(overlay, "Filter", theme::order::Screen + 1), 0.3F);
    const Node uis = overlay.AddChild("Demo Uis");
    const PanelParts panel = BuildPanel(Canvas(uis, "Back", order::Panels));
    // The strokes are added before the window is built, because the finger needs the touch node
    // that they create.
    const auto camera = BuildWindow(uis, AddDemoStrokes(court.demoPlayer, court.ball));

    const auto blur = court.camera->GetMainCamera()->GetNode().Add<Blur>();
    blur->SetEnabled(false);
    // The player's own racket is hidden along with the interface while the demonstration plays. It
    // has to join the list before the list is moved into the controller.
    playerUis.push_back(court.player->GetNode());
    const auto demo = overlay.Add<DemoController>({.trainingGameController = controller,
                                                   .playerRacket = court.player,
                                                   .demoPlayerRacket = court.demoPlayer,
                                                   .playerAnimator = court.demoPlayer->playerAnimator,
                                                   .ball = court.ball,
                                                   .cameraBlur = blur,
                                                   .demoCamera = camera->GetNode(),
                                                   .demoPlayText = panel.description,
                                                   .demoUis = uis,
                                                   .playDemoUis = {court.demoPlayer->GetNode()},
                                                   .nonPlayDemoUis = std::move(playerUis),
                                                   .nextTutorialText = nextTutorialText});

    Button(panel.actions, text::ReplayDemo, Bind(demo, &DemoController::NextDemoPlay),
           {.textSize = 32, .icon = sprite::IconRetry});
    Flex(PrimaryButton(panel.actions, text::TryLesson, Bind(demo, &DemoController::Disable)), 1.25F);
    return overlay;
}

} // namespace scenes::training
