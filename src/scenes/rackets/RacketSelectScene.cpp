/*
 * Assembles the racket screen: the list on the left, and on the right a turning-stand preview, the
 * panel of the racket's details and the buttons. The manager is made first, because the list, the
 * lottery and the main button all refer to it. One View then passes through the builders, which
 * enter the nodes that the manager will need, and Connect takes it at the very end.
 */
#include "scenes/rackets/RacketSelectScene.h"

#include "foundation/debug/FPSCounter.h"
#include "match/master/RacketData.h"
#include "menus/lottery/GachaManager.h"
#include "menus/racket/CheckModelMove.h"
#include "monetization/purchase/PurchaseDialog.h"
#include "scenes/lottery/Lottery.h"
#include "scenes/lottery/Rarity.h"
#include "scenes/models/Backdrop.h"
#include "scenes/rackets/RacketDialogs.h"
#include "scenes/rackets/RacketList.h"
#include "scenes/shop/CoinShop.h"

namespace scenes {
namespace {

using namespace widgets;
using View = RacketSelectManager::View;

/// Of all that stands to the right of the list.
constexpr float SideWidth = 464;
/// From the middle of the screen.
constexpr Vec2 PreviewCentre{104, 298};

void BuildPreview(Node scene, Node side, View& view) {
    const auto camera = MenuCamera(scene, Vec3(0), 30);
    // The backdrop and the stand are given the same centre, so they have to move together.
    BuildBackdrop(camera, PreviewCentre);
    const Node stand = ModelStand(camera, "Preview", PreviewCentre, 2.45F);
    const Node holder = stand.AddChild("Racket Model");
    holder.SetLocalEulerAngles({0, 0, 12});
    view.checkModelMove = stand.Add<CheckModelMove>(holder);
    // A model's origin is in its blade; these bring the middle of the whole racket to the stand.
    view.checkModelMove->shakePos = {0, 0.075F, 0};
    // Downwards, where the other is upwards, because a pen-hold racket has its handle up. The
    // Flared shape reaches from 104 down to -236, so its middle is 66 * 0.0012, about 0.079, below
    // the origin, and turning the handle up puts the middle above it.
    view.checkModelMove->penPos = {0, -0.165F, 0};

    // Takes the height that the panel and the buttons leave in the column. Flicks are caught by
    // this area, not by the model.
    const Node area = Flex(Box(side, "Preview Area"));
    OnTouchDown(area, Bind(view.checkModelMove, &CheckModelMove::FlickCheck));
    Put(Picture(area, sprite::Glow, {380, 56}, theme::Night.WithAlpha(0.7F)), anchor::Bottom, {0, 6});
    // Two builders add to `locks`: this padlock comes first, then the lottery hint from
    // BuildLevel.
    view.locks.push_back(NodeOf(
        Put(Named(Picture(area, sprite::IconLock, Vec2(84), theme::Mist), "Preview Lock"), anchor::Center, {-6, 84})));
}

void BuildName(Node panel, View& view) {
    const Node line = Box(panel, "Name", {0, 50});
    const auto name = [line](Color color) {
        return ValueLabel(line, {.size = 32, .color = color, .heavy = true, .oneLine = true});
    };
    // The same text twice makes a drop shadow: moving top and bottom by 3 shifts the blue copy
    // down without resizing it, and the white one, added later, lies over it. Both must be given
    // the same name.
    view.nameText_Blue = Fill(name(theme::DeepBlue), {.top = 3, .bottom = -3});
    view.nameText_White = Named(Fill(name(theme::White)), "Racket Name");
}

/// A star for each level gained, or else where the racket comes from.
void BuildLevel(Node panel, View& view) {
    const Node area = Box(panel, "Level", {0, 54});
    const Node line = Fill(area.AddChild("Line"));
    EmptyNote(area, line, text::StarterRacket);
    view.starParent = Named(Fill(Row(line, 4)), "Stars");
    // Each slot is an empty star with a gold one over it. Only the gold ones are entered, so
    // hiding one leaves the empty star in view.
    for (int star = 0; star < RacketData::MaxLevel; ++star) {
        const Node slot = NodeOf(Picture(view.starParent, sprite::StarEmpty, Vec2(38)));
        view.starImages.push_back(Fill(Picture(slot, sprite::StarGold)));
    }
    view.rarityStars = RarityStars();

    // Fills the same line as the stars, so the two are not meant to be seen together.
    const Node hint = Fill(Row(line, 10));
    Picture(hint, sprite::GiftBox, Vec2(32));
    Label(hint, text::WonInLottery, {.size = 26, .color = theme::Gold, .oneLine = true});
    view.locks.push_back(hint);
}

/// Gives the bar of the first level, and behind it the longer one of the present level.
std::pair<Ref<ui::Image>, Ref<ui::Image>> RankMeter(Node panel, TextKey caption) {
    const Node row = Sized(Named(Row(panel, 8), std::string(caption.name)), {0, 43});
    // The caption gets what the meter leaves: 464 less 24 of padding on both sides is 416, and
    // less 256 and a gap of 8 is 152.
    Flex(Label(row, caption, {.size = 24, .color = theme::Mist, .align = engine::Align::Start, .oneLine = true}));
    const auto levelled = Named(Meter(row, {256, 22}, theme::Gold), "Levelled");
    // Base is added after Levelled and so lies over it; the other way round, the longer bar would
    // hide the shorter. The callers' std::tie relies on this order, Base first.
    return {Fill(Paint(NodeOf(levelled).Parent().AddChild("Base"), sprite::Pill, theme::Mint)), levelled};
}

Node FrameRate(Node content) {
    const auto label = Put(ValueLabel(content, style::Note), anchor::TopRight, {-theme::Margin, -104}, {200, 40});
    NodeOf(label).Add<FPSCounter>({label});
    return NodeOf(Hidden(label));
}

void BuildPanel(Node side, View& view) {
    const Node panel = Named(Column(side, 0, {.left = 24, .top = 28, .right = 24, .bottom = 20}), "Racket Panel");
    Paint(panel, sprite::Card);
    for (const RarityLook& look : RarityLooks) {
        // The badges float, so they take no room in the column, and all sit at one spot across the
        // panel's top edge. Their order is that of RarityLooks, as with the frames on the cards.
        view.rarityIcons.push_back(Put(Floating(RarityBadge(panel, look)), anchor::Top, {0, 20}));
    }
    BuildName(panel, view);
    BuildLevel(panel, view);
    std::tie(view.powerMeter, view.powerUPMeter) = RankMeter(panel, text::RankPower);
    std::tie(view.spinMeter, view.spinUPMeter) = RankMeter(panel, text::RankSpin);
    std::tie(view.staminaMeter, view.staminaUPMeter) = RankMeter(panel, text::RankStamina);
    std::tie(view.controlMeter, view.controlUPMeter) = RankMeter(panel, text::RankControl);
}

} // namespace

void BuildRacketSelectScene(Node scene) {
    const auto manager = scene.AddChild("RacketSelectManager").Add<RacketSelectManager>();
    const ScreenParts screen = Screen(scene);
    View view{.nonGachaRacketSelectDialog = BuildLockedRacketDialog(screen.dialogs),
              .debugObje = FrameRate(screen.content)};
    const auto grip = BuildGripDialog(screen.dialogs);
    const auto lottery = BuildLottery(screen.dialogs, manager);
    BuildRacketOpenDialog(screen.dialogs);
    BuildCoinShop(scene);

    const Node header = Header(screen.content, text::Rackets, RacketSelectManager::TitleButton);
    view.haveRacketCountText = Named(Subtitle(header), "Owned Count");
    Counter(header, DiamondTextSet::ItemType::Coin, PurchaseDialog::Open);
    BuildRacketList(screen.content, manager, view);

    // The column stacks its children in the order they are added, so the calls below also set the
    // layout from top to bottom.
    const Node side = Put(Column(screen.content, 14), anchor::BottomRight, {-theme::Margin, 14}, {SideWidth, 1054});
    BuildPreview(scene, side, view);
    BuildPanel(side, view);
    PrimaryButton(side, text::UseRacket, Bind(manager, &RacketSelectManager::Select));
    const Node others = Row(side);
    Button(others, text::Grip, Bind(grip, &DialogOpenClose::Open));
    LotteryButton(others, Bind(lottery, &GachaManager::Open));
    // Has to stay last: the view is moved away, and whatever a builder entered after this would
    // not reach the manager.
    manager->Connect(std::move(view));
}

} // namespace scenes
