/*
 * Builds the statistics screen: a globe that turns to the player's country at the upper left, the
 * best score beside it, and tiles and cards with figures below. The small builders each create
 * their widgets and return the labels or bars that will show values, and these are collected in
 * one view. Nothing here fills in a figure; the manager gets the complete view at the very end.
 * The globe stands apart from this and has its own component and timing.
 */
#include "scenes/stats/PlayDataScene.h"

#include "engine/render/SpriteRenderer.h"
#include "foundation/data/Data.h"
#include "menus/racket/GlobeMotion.h"
#include "menus/stats/PlayDataManager.h"
#include "scenes/kit/Widgets.h"
#include "scenes/models/Backdrop.h"
#include "scenes/models/Globe.h"

namespace scenes {
namespace {

using namespace widgets;
using engine::Ease;
using View = PlayDataManager::View;
namespace animate = engine::animate;

/// From the middle of the screen.
constexpr Vec2 GlobeCentre{-176, 402};

/// The globe spins for a moment, and then turns to the player's country and plants its flag.
void BuildHomeGlobe(Ref<engine::Camera> camera, Node canvas) {
    const Country home = Data::CountrySelect();
    // Hidden at first and handed to the globe's motion below. It uses the same centre as the
    // globe's stand, so the flag's foot lies on the middle of the disc.
    const Node pin = Hidden(Put(canvas.AddChild("Home Flag"), anchor::Center, GlobeCentre));
    Put(Picture(pin, sprite::Pill, {5, 72}), anchor::Bottom);
    Picture(pin, sprite::Circle, Vec2(16), theme::Coral);
    // The 72 repeats the height of the pole, so that the flag hangs from its top; change the two
    // together.
    Put(Picture(pin, sprite::Flags.at(static_cast<std::size_t>(home)), {66, 44}), anchor::TopLeft, {2, 72});
    Sparkles(pin, 120);
    PopIn(pin);

    // The stand faces the camera, so that the country comes to the middle of the disc.
    const Node stand = ModelStand(camera, "Globe Stand", GlobeCentre, 10);
    // The direction from the parent's origin to the stand. Its sideways and upward parts give the
    // two angles below.
    const Vec3 sight = stand.LocalPosition();
    // Turns the stand along that direction, with the radians of atan2 made into degrees. At (-1,
    // 2, 10) the pitch is about -11.3 and the yaw about -5.7; straight ahead, both are 0. Without
    // this the globe would be seen from the side, being off the centre.
    stand.SetLocalEulerAngles(Vec3(-std::atan2(sight.y, sight.z), std::atan2(sight.x, sight.z), 0) *
                              engine::DegreesPerRadian);
    const Node atmosphere = stand.AddChild("Atmosphere");
    atmosphere.Add<engine::SpriteRenderer>(sprite::Glow, Vec2(1.9F))->color = Color::Hex(0x8FD8FF);
    atmosphere.AddChild("Rim").Add<engine::SpriteRenderer>(sprite::Circle, Vec2(0.93F))->color = Color::Hex(0xBFE9FF);
    const Node globe = stand.AddChild("Globe");
    // One full turn takes 6, and 360 and 0 are the same position, so the loop has no visible jump.
    const auto spin = Animate(models::BuildGlobe(globe, 0.44F),
                              {.tracks = {{"", animate::AngleY, {{0, 360}, {6, 0}}}}, .loop = true});
    // Takes the spin as well as the flag, since the idle turning and the turn to the country move
    // the same globe.
    const auto motion = globe.Add<GlobeMotion>({pin, spin, models::GlobeCountryAngles()});
    motion->startcountry = -1;
    motion->moveSpeed = 2.5F;
    // At 0.7 the event asks the motion to go to the home country. It comes last because it binds
    // to the motion.
    Animate(stand, {.events = {{0.7F, Bind(motion, &GlobeMotion::CountryCheck, home, true)}}});
}

// The box flexes and so takes the height that the tiles and cards leave, while the block keeps to
// the right and leaves the left side to the globe. The negative spacing draws the large figure up
// towards its caption.
Ref<ui::Text> BestScore(Node page) {
    const Node block = Put(Column(Flex(Box(page, "Best Score")), -26), anchor::Right, {}, {380, 210});
    const Node caption = Row(block, 10);
    Picture(caption, sprite::IconTrophy, Vec2(38), theme::Gold);
    Label(caption, text::BestScore, {.size = 32, .heavy = true, .oneLine = true});
    return ValueLabel(block, {.size = 124, .color = theme::Gold, .heavy = true, .oneLine = true});
}

// Returns the label for the value; the caption is set here. The share divides the row's width:
// with 1.35, 1 and 1 the first tile gets about 40 percent and the others about 30 each.
Ref<ui::Text> Tile(Node row, TextKey caption, float share = 1) {
    const Node tile = Column(row, -4, {.left = 12, .right = 12});
    Paint(Flex(Sized(Named(tile, std::string(caption.name)), {0, 118}), share), sprite::Card);
    Label(tile, caption, {.size = theme::SmallestText, .color = theme::Mist, .oneLine = true});
    return ValueLabel(tile, {.size = 40, .heavy = true, .oneLine = true});
}

Node Card(Node page, const std::string& name, float spacing, ui::Padding padding) {
    const Node card = Named(Column(page, spacing, padding), name);
    Paint(card, sprite::Card);
    return card;
}

/// The bar grows to its length as the screen opens.
std::pair<Ref<ui::Text>, Ref<ui::Image>> ShotRow(Node card, TextKey caption, Color color) {
    const Node row = Sized(Named(Row(card), std::string(caption.name)), {0, 50});
    Flex(Label(row, caption, style::Caption));
    const auto bar = Meter(row, {270, 24}, color);
    // With the pivot at the left end the bar grows to the right; from the middle it would spread
    // both ways.
    NodeOf(bar).SetPivot(anchor::Left);
    // Scales the bar from nothing at 0.15 to full width at 0.7. The scale is separate from the
    // bar's fill, so the value shown can be set at any time.
    Animate(NodeOf(bar), {.tracks = {{"", animate::ScaleX, {{0.15F, 0}, {0.7F, 1, Ease::Out}}}}});
    return {Sized(ValueLabel(row, {.heavy = true, .align = engine::Align::End, .oneLine = true}), {140, 0}), bar};
}

void BuildShots(Node page, View& view) {
    const Node card = Card(page, "Shots", 0, {.left = 36, .top = 16, .right = 36, .bottom = 18});
    Sized(Label(card, text::ShotKinds, {.heavy = true, .align = engine::Align::Start, .oneLine = true}), {0, 48});
    // Position in the array ties a bar to its kind of shot: 0 drive, 1 cut, 2 left curve, 3 right
    // curve. Code that fills the bars has to use the same order.
    std::tie(view.driveParcentDataText, view.shotMeters[0]) = ShotRow(card, text::ShotDrive, theme::Coral);
    std::tie(view.cutParcentDataText, view.shotMeters[1]) = ShotRow(card, text::ShotCut, theme::Mint);
    std::tie(view.curveLeftParcentDataText, view.shotMeters[2]) = ShotRow(card, text::ShotCurveLeft, theme::Gold);
    std::tie(view.curveRightParcentDataText, view.shotMeters[3]) = ShotRow(card, text::ShotCurveRight, theme::Blue);
}

void BuildRates(Node page, View& view) {
    const Node card = Card(page, "Rates", 8, {14, 14, 14, 14});
    // FigureRow gives back the value's label, so the row's height is set through the label's
    // parent.
    const auto figure = [card](TextKey caption) {
        const auto label = FigureRow(card, caption);
        Sized(NodeOf(label).Parent(), {0, 60});
        return label;
    };
    view.RallyCountDataText = figure(text::AverageRally);
    view.crossParcentDataText = figure(text::CrossRate);
    view.outParcentDataText = figure(text::OutRate);
    view.serviceAceParcentDataText = figure(text::ServiceAceRate);
    view.returnAceParcentDataText = figure(text::ReturnAceRate);
}

} // namespace

void BuildPlayDataScene(Node scene) {
    const ScreenParts screen = Screen(scene);
    const auto camera = MenuCamera(scene, Vec3(0), 30);
    BuildBackdrop(camera, GlobeCentre);
    // The flag goes on the content's parent, because its offset is counted from the middle of the
    // screen. The backdrop takes the same centre and has to move with the globe.
    BuildHomeGlobe(camera, screen.content.Parent());
    Header(screen.content, text::Stats, PlayDataManager::Title);

    // The top inset of 112 keeps the page clear of the header.
    const Node page = Fill(Column(screen.content, 14), {theme::Margin, 112, theme::Margin, theme::Gap});
    View view{.highScoreDataText = BestScore(page)};
    const Node tiles = Row(page, 14);
    view.playTimeDataText = Tile(tiles, text::PlayTime, 1.35F);
    view.battleCountDataText = Tile(tiles, text::MatchesPlayed);
    view.racketCountDataText = Tile(tiles, text::Rackets);
    BuildShots(page, view);
    BuildRates(page, view);
    // The view must be complete here, as it is not passed on again.
    scene.AddChild("PlayDataManager").Add<PlayDataManager>(view);
}

} // namespace scenes
