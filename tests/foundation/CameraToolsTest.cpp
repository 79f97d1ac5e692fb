/*
 * Checks the camera components and the developer tools by running them in small scenes with
 * simulated screens, touches and time. The letterbox tests compare viewports, given as fractions
 * of the screen, after a resize or a call of OnValidate. The viewer tests turn a pivot and move
 * the camera that hangs from it. The tool tests read back what the frame counters and the plane
 * screen write into labels, sprites and scales.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/UiFixture.h"
#include "foundation/camera/AdjustAspect.h"
#include "foundation/camera/CameraRotate.h"
#include "foundation/camera/DemoCameraAspect.h"
#include "foundation/camera/iOSBackground.h"
#include "foundation/debug/FPSCounter.h"
#include "foundation/debug/ObservationCamera.h"
#include "foundation/debug/OverlayFPSCounter.h"
#include "foundation/debug/PlaneDebug.h"

namespace {

using engine::Camera;
using engine::Rect;
using engine::TouchEvent;
using engine::Input::Queue;

void ExpectViewport(Ref<Camera> camera, Rect expected) {
    // Corner and size are compared apart and with a tolerance, as the fractions come from
    // divisions.
    EXPECT_NEAR(glm::distance(camera->viewport.Min(), expected.Min()), 0, 1e-5);
    EXPECT_NEAR(glm::distance(camera->viewport.Size(), expected.Size()), 0, 1e-5);
}

using AspectTest = UiFixture;

TEST_F(AspectTest, TheLetterboxFollowsTheWindow) {
    const auto camera = Node::Create("Camera").Add<Camera>();
    const auto demo = Node::Create("Demo").Add<Camera>();
    const auto aspect = camera->GetNode().Add<KB::AdjustAspect>();
    const auto demoAspect = demo->GetNode().Add<DemoCameraAspect>({demo});

    // The picture stays 9:16, so only the axis with spare room shrinks. At 1536 by 2048 the width
    // is (9 / 16) / (1536 / 2048) = 0.75 with 0.125 on each side; at 1080 by 2400 the height is
    // 0.8 with 0.1 above and below.
    const std::vector<std::pair<glm::ivec2, Rect>> cases{{{1536, 2048}, {0.125F, 0, 0.75F, 1}},
                                                         {{1080, 1920}, {0, 0, 1, 1}},
                                                         {{2400, 1080}, {0.3734375F, 0, 0.253125F, 1}},
                                                         {{1080, 2400}, {0, 0.1F, 1, 0.8F}}};
    for (const auto& [screen, viewport] : cases) {
        engine::Screen::SetSize(screen);
        // A new screen size reaches the viewports only when a frame runs.
        Frames();
        ExpectViewport(camera, viewport);
        ExpectViewport(demo, viewport);
    }
    // The value replaces the width and the rest is centred around it, (1 - 0.5) / 2 = 0.25; the
    // height still follows the 1080 by 2400 screen.
    demoAspect->defaultWidth = 0.5F;
    // OnValidate applies changed fields at once, without a frame.
    demoAspect->OnValidate();
    ExpectViewport(demo, {0.25F, 0.1F, 0.5F, 0.8F});
    // At 9:18 the same screen is filled to 0.45 / 0.5 = 0.9 of its height.
    aspect->height = 18;
    aspect->OnValidate();
    ExpectViewport(camera, {0, 0.05F, 1, 0.9F});
    engine::Screen::SetSize({1000, 1000});
    aspect->height = aspect->width;
    aspect->OnValidate();
    ExpectViewport(camera, {0, 0, 1, 1});

    // The canvas node has no camera and the reference below is empty. Each case logs its own
    // message once and returns.
    KB::AdjustAspect::Adjust(canvas);
    KB::AdjustAspect::Adjust(Ref<Camera>());
    EXPECT_EQ(log.Count("gameObjectにCameraのComponentが付いていません。"), 1);
    EXPECT_EQ(log.Count("cameraが設定されていません。"), 1);
}

TEST_F(AspectTest, TheBackgroundWaitsForTheTitle) {
    engine::Scene::SetCatalogue({{"Title", [](Node) {}}});
    // The camera and the component sit on the canvas, so it has to outlive the change of scene.
    canvas.KeepAcrossScenes();
    const auto camera = canvas.Add<Camera>();
    const Node background = canvas.AddChild("Background");
    camera->viewport = {0.1F, 0.1F, 0.8F, 0.8F};
    canvas.Add<iOSBackground>({camera, background});
    Frames();
    EXPECT_TRUE(background.IsActive());

    engine::Scene::Load("Title");
    Frames(2);
    // The viewport is the same as before. Only the loaded title makes the component act on it, and
    // margins at the sides hide the background.
    EXPECT_FALSE(background.IsActive());
    // Margins only above and below bring the background back.
    camera->viewport = {0, 0.1F, 1, 0.8F};
    Frames();
    EXPECT_TRUE(background.IsActive());
}

class ViewerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        pivot = Node::Create("Pivot");
        camera = pivot.AddChild("Camera");
        viewer = pivot.Add<ObservationCamera>({camera});
    }

    Node pivot;
    Node camera;
    Ref<ObservationCamera> viewer;
};

TEST_F(ViewerTest, OrbitsOnceADragPassesTheThresholdAndLimitsThePitch) {
    // Ten pixels are below the threshold, so the pivot must not turn at all.
    Drag({100, 100}, {110, 100});
    EXPECT_EQ(pivot.EulerAngles().y, 0);
    Press({100, 100});
    MoveTo({113, 100});
    MoveTo({114, 100});
    // The turn is 0.3 degrees for each of the 14 pixels since the press, so the travel before the
    // threshold is not lost.
    EXPECT_NEAR(pivot.EulerAngles().y, 4.2, 0.01);
    Release();

    Drag({100, 600}, {100, 100}, 50);
    // At the same rate 500 pixels would be 150 degrees; the pitch stops at 18.
    EXPECT_NEAR(pivot.EulerAngles().x, 18, 0.01);
    // A drag that begins on a panel belongs to the UI and must leave the orbit alone.
    Drag(CenterOf(Panel(canvas, "Panel")), {360, 700});
    EXPECT_NEAR(pivot.EulerAngles().x, 18, 0.01);
}

TEST_F(ViewerTest, ZoomsByPinchAndWheelAndPansByTheMiddleButton) {
    Press({100, 100});
    // The helpers move one finger only, so the second, with the id 1, is queued by hand.
    Queue(TouchEvent{TouchEvent::Kind::Down, {200, 100}, 1});
    Frames();
    MoveTo({99, 100});
    Queue(TouchEvent{TouchEvent::Kind::Move, {300, 100}, 1});
    Frames();
    Queue(TouchEvent{TouchEvent::Kind::Up, {300, 100}, 1});
    Release();
    // The distance between the fingers has grown from 100 to 201, and z has risen with it.
    EXPECT_NEAR(camera.LocalPosition().z, 500, 0.01);

    Queue(engine::WheelEvent{2});
    Queue(engine::MouseButtonEvent{engine::MouseButton::Middle});
    // This frame takes in the button before the pointer moves, so that the pan has a point to
    // start from.
    Frames();
    Queue(engine::HoverEvent{engine::Input::PointerPosition() + Vec2(100, 0)});
    Frames();
    // The wheel adds its 2 to the 500, and 100 pixels to the right move the camera 1 unit to the
    // left.
    EXPECT_NEAR(glm::distance(camera.LocalPosition(), Vec3(-1, 0, 502)), 0, 0.01);
}

TEST_F(ViewerTest, TurnsByItselfUntilTouched) {
    const Node globe = Node::Create("Globe");
    globe.SetEulerAngles({30, 0, 0});
    globe.Add<CameraRotate>()->moveSpeed = 10;
    viewer->isAutoRotate = true;
    Seconds(1);
    // 340 is 20 degrees backwards after one second.
    EXPECT_NEAR(pivot.EulerAngles().y, 340, 0.01);
    // The globe turns 10 degrees about y and keeps its tilt of 30. The factor of 0 leaves the
    // third angle out of the comparison.
    EXPECT_NEAR(glm::distance(globe.EulerAngles() * Vec3(1, 1, 0), Vec3(30, 10, 0)), 0, 0.01);
    Tap(Vec2(100));
    EXPECT_FALSE(viewer->isAutoRotate);
}

using DeveloperToolTest = UiFixture;

TEST_F(DeveloperToolTest, FrameCountersShowTheRateAndSurviveAPause) {
    // Keeps the last box and label painted, so that the overlay can be checked without a screen.
    struct Painter final : ui::OverlayPainter {
        void Box(Rect rect) override { box = rect; }
        void Label(Rect /*rect*/, std::string_view text, const LabelStyle& style) override {
            label = engine::Format("{0} at {1}", text, style.fontSize);
        }

        Rect box;
        std::string label;
    } painter;
    const auto label = canvas.Add<ui::Text>();
    canvas.Add<FPSCounter>({label});
    const auto overlay = Node::Create("Overlay").Add<OverlayFPSCounter>();
    engine::Screen::SetSize({1080, 1920});
    // A little over half a second, so that the counters have a rate to show.
    Seconds(0.6);
    overlay->Paint(painter);
    EXPECT_EQ(painter.box, (Rect{1, 1, 192, 64}));
    EXPECT_EQ(painter.label, " 60fps at 52");

    // Frames at scale 0 have no scaled length. Counted into the rate they would spoil it, yet
    // 60.00 is expected right after the pause.
    Time::SetScale(0);
    Frames(3);
    Time::SetScale(1);
    Seconds(0.5);
    EXPECT_EQ(label->GetText(), "FPS : 60.00");
}

TEST_F(DeveloperToolTest, ThePlaneScreenSwapsScalesAndLeaves) {
    engine::Scene::SetCatalogue({{"Title", [](Node) {}}});
    const auto plane = Node::Create("Plane").Add<engine::SpriteRenderer>(SpriteA, Vec2(1));
    const auto label = canvas.AddChild("Label").Add<ui::Text>();
    const auto slider = canvas.AddChild("Slider").Add<ui::Slider>({});
    const auto dropdown =
        canvas.AddChild("Dropdown").Add<ui::Dropdown>({canvas.Add<ui::Text>(), canvas.AddChild("List")});
    const auto screen = canvas.Add<PlaneDebug>({plane, {SpriteA, SpriteB}, slider, label});
    Frames();
    EXPECT_EQ(label->GetText(), "0");

    dropdown->SetOptions({"A", "B", "No sprite"});
    // The third option has no sprite behind it, so the plane keeps the one chosen before.
    for (const int option : {1, 2}) {
        dropdown->SetValue(option);
        screen->PlaneChenge(dropdown);
        EXPECT_EQ(plane->sprite, SpriteB);
    }
    slider->SetValue(0.3F);
    screen->PlaneSizeChenge(slider);
    // The slider sets x and y alike, while z is expected at 0.1.
    EXPECT_EQ(plane->GetNode().LocalScale(), Vec3(0.3F, 0.3F, 0.1F));
    EXPECT_EQ(label->GetText(), "0.3");

    PlaneDebug::Title();
    // The change of scene takes time, so the name is read only after a second.
    Seconds(1);
    EXPECT_EQ(engine::Scene::ActiveName(), "Title");
}

} // namespace
