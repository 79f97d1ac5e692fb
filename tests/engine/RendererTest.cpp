/*
 * Draws small scenes off screen at 360 by 640 and compares single pixels with colours worked out
 * beforehand. A test builds nodes, calls Shoot to run a frame and capture the picture, and then
 * reads it at screen or canvas points. Those readers see the last picture taken, so a change to
 * the scene shows only after another Shoot. Plain full colours are used so that a wrong order,
 * blend or position gives a clearly different value.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderOffset.h"
#include "engine/render/Trail.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"
#include "scenes/Sprites.h"
#include "support/Fixture.h"
#include "support/Screenshot.h"

#include <set>

namespace engine {
namespace {

// What remains where neither a camera nor a canvas has drawn.
constexpr std::uint32_t Bars = 0x060B1F;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;

class RendererTest : public support::EngineTest {
protected:
    void SetUp() override {
        support::EngineTest::SetUp();
        Screen::SetSize({360, 640});
    }

    void Shoot() {
        Frames();
        shot = support::Capture();
    }

    std::uint32_t At(Vec2 screenPoint) const {
        // Screen points count upwards from the lower edge and bitmap rows downwards from the top,
        // so y = 0 reads row 639.
        const Bitmap::Pixel pixel = shot.At(Truncate(screenPoint.x), shot.size.y - 1 - Truncate(screenPoint.y));
        return pixel.r << 16U | pixel.g << 8U | pixel.b;
    }

    std::uint32_t OnCanvas(Vec2 point) const { return At(ui::CanvasToScreen(point)); }

    static Node Canvas(int order = 1) {
        const Node node = Node::Create("Canvas");
        node.Add<ui::Canvas>(order);
        return node;
    }

    static Node Box(Node parent, Vec2 position, Vec2 size) {
        const Node node = parent.AddChild("Box");
        node.SetAnchoredPosition(position);
        node.SetSize(size);
        return node;
    }

    /// A unit square that faces a camera at the origin.
    static Node Square(Vec3 position, Color color, bool lit = false) {
        auto mesh = std::make_shared<Mesh>();
        // The corners run clockwise as the camera sees them, which makes this the front. From
        // behind the square is not drawn.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            mesh->vertices.push_back({.position = {corner / 2.0F, 0}, .normal = {0, 0, -1}});
        }
        mesh->indices = {0, 1, 2, 0, 2, 3};
        const Node node = Node::Create("Square");
        node.SetPosition(position);
        node.Add<MeshRenderer>(mesh, Material{.color = color, .lit = lit});
        return node;
    }

    Bitmap shot{{0, 0}};
};

TEST_F(RendererTest, DrawsWhereTheCameraSaysWithinItsViewport) {
    const auto camera = Node::Create("Camera").Add<Camera>();
    // A quarter from below and half the height: rows 160 to 480 of 640. So 170 shows the
    // background and 150 does not.
    camera->viewport = {0, 0.25F, 1, 0.5F};
    camera->background = Color::Hex(Blue);
    const Vec3 place{1, 1, 5};
    Square(place, Color::Hex(Red));
    Shoot();

    const Vec2 point = camera->WorldToScreenPoint(place);
    // The place lies to the upper right of the middle at (180, 320), so a mirrored picture would
    // not pass.
    EXPECT_GT(point.x, 200);
    EXPECT_GT(point.y, 340);
    EXPECT_EQ(At(point), Red);
    EXPECT_EQ(At({180, 170}), Blue);
    EXPECT_EQ(At({180, 150}), Bars);
    // The camera stands at the origin, so the ray back through the point must run in the direction
    // of the place itself.
    EXPECT_LT(glm::distance(camera->ScreenPointToRay(point).direction, glm::normalize(place)), 1e-4F);
}

TEST_F(RendererTest, HidesBlendsCullsAndLights) {
    const auto camera = Node::Create("Camera").Add<Camera>();
    camera->layerMask = 1;
    // The blended squares are added nearest first, so the order of creation would give the wrong
    // mixture.
    Square({0, 0, 2}, Color::Hex(Blue, 0.6F));
    Square({0, 0, 3}, Color::Hex(Green, 0.5F));
    // A negative scale reverses the corners' direction, and the square must still count as seen
    // from the front.
    Square({0, 0, 4}, Color::Hex(Red)).SetLocalScale({-1, 1, 1});
    Square({0, 0, 5}, Color::White);
    // Both of these would cover all the others. The layer mask keeps out the first, and the second
    // shows its back.
    Square({0, 0, 1}, Color::White).SetLayer(3);
    Square({0, 0, 1}, Color::White).SetEulerAngles({0, 180, 0});

    const Vec3 litPlace{0, 2.4F, 5};
    Square(litPlace, Color::White, true);
    const auto light = Node::Create("Light").Add<Light>();
    light->direction = {0, -0.8F, 0.6F};
    light->color = Color::Hex(Red);
    light->ambient = Color::Hex(0x000040);
    Shoot();

    // Half green over red gives 127.5 of each. Blue at 0.6 leaves 0.4 of that, which is 51 or
    // 0x33, and adds 153 or 0x99.
    EXPECT_EQ(At({180, 320}), 0x333399U);
    // The light meets the surface with a cosine of 0.6, so red is 153 or 0x99, and the ambient
    // blue is added.
    EXPECT_EQ(At(camera->WorldToScreenPoint(litPlace)), 0x990040U);
}

TEST_F(RendererTest, MixesCamerasAndCanvasesByOrderAndClipsToMasks) {
    const Node mask = Box(Canvas(1), {0, 0}, {40, 40});
    mask.Add<ui::Mask>();
    // The mask stays upright while its child is turned, so the clipping must follow the mask's own
    // edges.
    const Node turned = Box(mask, {0, 0}, {300, 300});
    turned.SetEulerAngles({0, 0, 30});
    turned.Add<ui::Image>(Sprite(), Color::Hex(Green));
    Node::Create("Camera").Add<Camera>();
    Square({0, 0, 5}, Color::Hex(Red));
    // This canvas is created last but has the lowest order, so it must end up under the camera's
    // picture.
    Canvas(-1).Add<ui::Image>(Sprite(), Color::Hex(Blue));
    Shoot();

    // The mask reaches 20 from the middle: 19 is still inside and 21 shows the square behind it.
    EXPECT_EQ(OnCanvas({19, 19}), Green);
    EXPECT_EQ(OnCanvas({21, 19}), Red);
    EXPECT_EQ(OnCanvas({300, 0}), Blue);
}

TEST_F(RendererTest, SlicesMeetWithoutSeamsWhereverTheyLie) {
    // The odd size and the fractions put the borders between slices off the pixel grid, where
    // seams would appear.
    const Node box = Box(Canvas(), {0.7F, -1.3F}, {401, 303});
    // Being translucent, two slices that overlap would give a stronger red, and a gap would show
    // the bars.
    box.Add<ui::Image>(sprite::Round24, Color::Hex(Red, 0.6F));
    for (const float angle : {0.0F, 7.0F}) {
        box.SetEulerAngles({0, 0, angle});
        Shoot();
        std::set<std::uint32_t> colors;
        // Stays well within the half size of 200.5 by 151.5, so the soft outer edge is not
        // counted.
        for (int y = -140; y <= 140; ++y) {
            for (int x = -190; x <= 190; ++x) {
                colors.insert(OnCanvas(box.ToWorld({x, y, 0})));
            }
        }
        EXPECT_EQ(colors.size(), 1U) << angle;
        EXPECT_NE(*colors.begin(), Bars);
        // This point lies inside the rectangle but outside its rounded corner.
        EXPECT_EQ(OnCanvas(box.ToWorld({-199, -150, 0})), Bars);
    }
}

TEST_F(RendererTest, AScreenLooksTheSameWhateverWasDrawnBefore) {
    const Node canvas = Canvas();
    const Node label = Box(canvas, {0, 300}, {600, 100});
    label.Add<ui::Text>(TextStyle{.size = 40})->SetText("ラケット Rackets");
    Box(label, {0, -200}, {90, 90}).Add<ui::Image>(sprite::Coin);
    Shoot();
    const Bitmap fresh = shot;
    // Makes sure that the text is really there, since two empty pictures would also be equal.
    EXPECT_GT(std::ranges::count(fresh.pixels, Bitmap::Pixel{255, 255, 255, 255}), 100);
    // The text and the coin go out in a single draw call.
    EXPECT_EQ(support::OffscreenRenderer().DrawCalls(), 1);

    // Enough large glyphs to fill the atlas, and then a pop back to the old size.
    const Node flood = Box(canvas, {0, 0}, {1, 1});
    const auto floodText = flood.Add<ui::Text>(TextStyle{.size = 1000});
    for (const char* glyph : {"卓", "球", "王", "者", "決", "定", "戦", "優", "勝", "記", "録", "更", "新"}) {
        floodText->SetText(glyph);
        Shoot();
    }
    flood.Destroy();
    // Draws the label at nearby sizes first. Glyphs kept from one of these and reused at full size
    // would change the pixels compared below.
    for (const float scale : {0.5F, 0.9F, 1.1F}) {
        label.SetLocalScale(Vec3(scale));
        support::OffscreenRenderer().Draw();
    }
    label.SetLocalScale(Vec3(1));
    Shoot();
    EXPECT_TRUE(shot.pixels == fresh.pixels);
}

TEST_F(RendererTest, AnImageEffectDecidesWhatTheCameraShows) {
    // Shrinks the picture to two by two pixels and stretches it again, which leaves a soft change
    // from the lower colour to the upper one.
    struct Smear final : ImageEffect {
        void Apply(ImageOperations& images, RenderImage source, RenderImage output) override {
            const RenderImage small = images.AcquireTemporary(2, 2);
            images.Copy(source, small);
            images.Copy(small, output);
            images.Release(small);
        }
    };
    const Node camera = Node::Create("Camera");
    camera.Add<Camera>()->background = Color::Hex(Blue);
    // So close to the camera, the square fills the upper half of the view and leaves the lower
    // half blue.
    Square({0, 0.5F, 0.5F}, Color::Hex(Red));
    const auto effect = camera.Add<Smear>();
    Shoot();
    EXPECT_EQ(At({180, 630}), Red);
    EXPECT_EQ(At({180, 10}), Blue);
    // The small picture's rows have their middles at 160 and 480. Height 330 is 0.53 of the way
    // up, which leaves about 0.47 of 255 in blue.
    EXPECT_NEAR(At({180, 330}) & Blue, 120, 10);

    effect->SetEnabled(false);
    Shoot();
    EXPECT_EQ(At({180, 330}), Red);
}

TEST_F(RendererTest, AnOffsetMovesChildrenAndTheirTrail) {
    struct Lift final : RenderOffset {
        Vec3 DrawOffset() const override { return {0, 2, 0}; }
    };
    const auto camera = Node::Create("Camera").Add<Camera>();
    const Node body = Node::Create("Body");
    body.Add<Lift>();
    const Node ball = Square({0, 0, 5}, Color::Hex(Red));
    ball.SetParent(body);
    const auto trail = ball.Add<Trail>();
    trail->width = 0.5F;
    trail->gradient = {Color::Hex(Green), Color::Hex(Green)};
    for (const float x : {-3.0F, -2.0F, -1.0F, 0.0F, 1.0F}) {
        // The ball moves only through its parent, and the trail needs a frame at each place to
        // record it.
        body.SetPosition({x, 0, 0});
        Frames();
    }
    Shoot();
    const auto seen = [&](Vec2 place) { return At(camera->WorldToScreenPoint({place, 5})); };
    // 1.3 is within the square, which reaches to 1.5, but beyond the end of the trail at 1.
    EXPECT_EQ(seen({1.3F, 2}), Red);
    // Nothing is drawn at the ball's true height, only 2 above it.
    EXPECT_EQ(seen({1, 0}), Bars);
    EXPECT_EQ(seen({-1, 2}), Green);

    // The ball stands still for as long as the trail lasts, so no part of it is left.
    Seconds(trail->time);
    Shoot();
    EXPECT_EQ(seen({-1, 2}), Bars);
}

TEST_F(RendererTest, ParticlesFlyInTheWorldAndOnACanvasAndThenGo) {
    const auto camera = Node::Create("Camera").Add<Camera>();
    const auto burst = [](Node node, std::uint32_t color, float size, Vec3 velocity) {
        // One particle without scatter flies a known path: after half a second it is at (0, -1, 5)
        // in the world, or 200 up on the canvas.
        node.Add<Particles>(Particles::Style{
            .colors = {Color::Hex(color)}, .burst = 1, .size = size, .velocity = velocity, .scatter = Vec3(0)});
    };
    burst(Node::Create("Sparks"), Red, 0.5F, {0, -2, 10});
    burst(Canvas().AddChild("Confetti"), Green, 40, {0, 400, 0});
    Seconds(0.5);
    Shoot();
    EXPECT_EQ(At(camera->WorldToScreenPoint({0, -1, 5})), Red);
    EXPECT_EQ(OnCanvas({0, 200}), Green);

    Seconds(0.5);
    Shoot();
    // After a full second both particles are gone, and an empty scene costs no draw call at all.
    EXPECT_EQ(support::OffscreenRenderer().DrawCalls(), 0);
}

TEST_F(RendererTest, AnOverlayPaintsFromTheUpperLeftOverEverything) {
    struct Readout final : ui::Overlay {
        void Paint(ui::OverlayPainter& painter) override {
            painter.Box({0, 0, 100, 40});
            painter.Label({0, 0, 100, 40}, "■", {.fontSize = 40, .color = Color::Hex(Green)});
        }
    };
    Node::Create("Readout").Add<Readout>();
    // Even a canvas of a very high order stays beneath the overlay.
    Canvas(1000).Add<ui::Image>(Sprite(), Color::Hex(Red));
    Shoot();
    // The painter measures from the top and At from the bottom, so 620 is 20 below the upper edge,
    // in the middle of the label.
    EXPECT_EQ(At({20, 620}), Green);
    // Beside the glyph the box darkens the red to 0.4 of 255, which is 102 or 0x66. At 590 the box
    // has ended.
    EXPECT_EQ(At({90, 620}), 0x660000U);
    EXPECT_EQ(At({90, 590}), Red);
}

TEST_F(RendererTest, AMissingPictureIsReported) {
    Canvas().Add<ui::Image>(Sprite{"sprites/nowhere.png", 10, 10});
    // Adding the image does not fail yet. The missing file is reported when the frame is run and
    // drawn.
    EXPECT_THROW(Shoot(), Assets::Missing);
}

} // namespace
} // namespace engine
