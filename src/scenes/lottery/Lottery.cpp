/*
 * Builds the lottery's widgets and hands them to the GachaManager that runs it. BuildLottery adds
 * the manager first, so that buttons can be bound to it, then lets each dialog builder put its
 * nodes, texts and buttons into one shared View. The parts of the draw animation are entered in
 * the same View. Connect comes last, since it takes the finished View by move. LotteryButton
 * stands apart: its action comes from the caller.
 */
#include "scenes/lottery/Lottery.h"

#include "match/master/RacketData.h"
#include "menus/lottery/GachaButton.h"
#include "menus/lottery/GachaManager.h"
#include "menus/lottery/GachaPercentNode.h"
#include "scenes/lottery/LotteryBox.h"
#include "scenes/lottery/Rarity.h"

namespace scenes {
namespace {

using namespace widgets;
using engine::Ease;
using View = GachaManager::View;
namespace animate = engine::animate;

constexpr LabelStyle OnButton{.size = 36, .heavy = true, .oneLine = true};

/// The main button of a dialog. Its face is a row, in which the price follows the label.
ButtonParts DrawButton(Node parent, TextKey text, Action action) {
    // The button is made without a text, so its node has to be named here. Its own label is hidden
    // and a new one put in a row, where a price can stand beside it; the parts given back point to
    // the new face and label.
    ButtonParts button = Named(PrimaryButton(parent, {}, std::move(action)), std::string(text.name));
    Hidden(button.label);
    button.face = Fill(Row(button.face, 24), {.bottom = 8});
    button.label = Label(button.face, text, OnButton);
    return button;
}

void BuildPlayDialog(Node canvas, Ref<GachaManager> lottery, View& view) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Lottery, .closeButton = true});
    view.gachaPlayDiaog = dialog.openClose;

    const Node showcase = Box(dialog.body, "Showcase", {0, 330});
    Rays(showcase, 480, theme::Gold.WithAlpha(0.55F));
    const Node box = Put(BuildLotteryBox(showcase), anchor::Bottom, {0, 20});
    // Still until 1.2 s, then a tilt of 3 each way that is over at 1.66 s. With the loop of 2.4 s
    // the box rests 0.74 + 1.2 = 1.94 s between nudges.
    const engine::Curve nudge{{1.2F, 0}, {1.3F, 3}, {1.42F, -3}, {1.54F, 2}, {1.66F, 0}};
    Animate(box, {.tracks = {{"Body", animate::AngleZ, nudge}}, .loop = true, .seconds = 2.4F});

    view.gachaPlayText = ValueLabel(dialog.body, {.size = 32, .heavy = true});
    Label(dialog.body, text::LotteryRule, style::Note);

    Button(dialog.actions, text::Odds, Bind(lottery, &GachaManager::PercentCheck), {.textSize = 32});
    const Node slot = Flex(Box(dialog.actions, "Draw Slot", {0, theme::ButtonHeight}), 1.9F);
    const Node holder = Fill(slot.AddChild("Holder"));
    EmptyNote(slot, holder, text::NothingLeftToWin);
    const ButtonParts draw = Fill(DrawButton(holder, text::Draw, Bind(lottery, &GachaManager::GachaStart)));
    view.gachaButton = draw.root;
    view.useCoinTexts.push_back(IconLabel(draw.face, sprite::Coin, OnButton));
    // Must follow the push at once: back() is then this button's price. The result dialog later
    // adds a second text to the same list.
    view.playCoinObject = NodeOf(view.useCoinTexts.back()).Parent();
    view.playFreeObject = Sized(Box(draw.face, "Free"), {116, 48});
    Paint(view.playFreeObject, sprite::Pill, theme::Gold);
    Fill(Label(view.playFreeObject, text::FreeDraw, {.size = 28, .color = theme::Ink, .heavy = true, .oneLine = true}));
}

void BuildOddsRow(Node row) {
    // With 8 between rows, nine rows take 9 * (64 + 8) = 648 of the list's 680, and the 32 left
    // show half of the tenth.
    row.SetSize({0, 64});
    const Node well = Fill(Well(row));
    // Made in a statement of its own, because C++ leaves the order of arguments open and the name
    // has to become the well's first child, before the percentage.
    const auto name = Flex(ValueLabel(well, {.size = 26, .align = engine::Align::Start, .oneLine = true}));
    row.Add<GachaPercentNode>(name,
                              ValueLabel(well, {.size = 26, .color = theme::Gold, .heavy = true, .oneLine = true}));
}

void BuildOddsDialog(Node canvas, View& view) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Odds, .width = 650});
    // The half row shows that there are more.
    const ListParts list = List(dialog.body, 680, 8);
    EmptyNote(list, text::NothingLeftToWin, sprite::IconTrophy);
    QuietButton(dialog.actions, text::Close, dialog.Closer());

    view.percentcheckDiaog = dialog.openClose;
    view.percentScrollbar = list.scrollbar;
    view.percentNodeOriginal = Template(list.content, "Odds Row", BuildOddsRow).Get<GachaPercentNode>();
}

/// The rarer the racket, the grander the light behind it.
Node RarityEffect(Node showcase, std::size_t rarity) {
    const RarityLook& look = RarityLooks.at(rarity);
    // The grade is 0, 1 or 2. At 2 the rays have size 460 + 120 = 580 and alpha 0.5 + 0.5 = 1, so
    // a fourth rarity would pass full alpha.
    const auto grade = static_cast<float>(rarity);
    const Node effect = Hidden(Fill(showcase.AddChild("Rarity Effect")));
    Rays(effect, 460 + 60 * grade, look.color.WithAlpha(0.5F + 0.25F * grade));
    Picture(effect, sprite::Glow, Vec2(380 + 60 * grade), look.color.WithAlpha(0.6F));
    // One burst more for each grade: the rarest gets three, at 300, 430 and 560.
    for (std::size_t burst = 0; burst <= rarity; ++burst) {
        Sparkles(effect, 300 + 130 * static_cast<float>(burst), look.color);
    }
    if (rarity + 1 == RarityLooks.size()) {
        Put(Confetti(effect), anchor::Top, {0, 320});
    }
    Put(RarityBadge(effect, look), anchor::Bottom);
    return effect;
}

/// They land one after the other.
std::vector<Ref<ui::Image>> LevelStars(Node body) {
    const Node row = Named(Row(body, 2), "Level Stars");
    std::vector<Ref<ui::Image>> stars;
    // Levels count from 0 to MaxLevel, both included, so there are MaxLevel + 1 stars. A star
    // starts 0.07 s after the one before but grows for 0.3 s, so their landings overlap.
    for (int star = 0; star <= RacketData::MaxLevel; ++star) {
        stars.push_back(Picture(row, sprite::StarGold, Vec2(52)));
        const float delay = 0.25F + 0.07F * static_cast<float>(star);
        Animate(NodeOf(stars.back()),
                {.tracks = {{"", animate::Scale, {{delay, 0}, {delay + 0.3F, 1, Ease::OutBack}}}}});
    }
    return stars;
}

void BuildResultDialog(Node canvas, Ref<GachaManager> lottery, View& view) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Prize});
    view.gachaResultDialog = dialog.openClose;

    const Node showcase = Box(dialog.body, "Showcase", {0, 390});
    // An effect's place in the list is its row in RarityLooks, as with rarityStars below. The
    // effects are made before the racket's picture, which has to lie over them.
    for (std::size_t rarity = 0; rarity < RarityLooks.size(); ++rarity) {
        view.rarityEffects.push_back(RarityEffect(showcase, rarity));
    }
    view.resultRacketImage = Put(Picture(showcase, sprite::Rackets.front(), Vec2(330)), anchor::Center, {0, 24});
    Pulse(NodeOf(view.resultRacketImage));
    view.getRacketNameText = Named(ValueLabel(dialog.body, {.size = 34, .heavy = true}), "Prize Name");
    view.levelStars = LevelStars(dialog.body);
    view.rarityStars = RarityStars();

    const Node buttons = Flex(Column(dialog.actions));
    view.resultRetryObject = Column(buttons);
    const ButtonParts again =
        DrawButton(view.resultRetryObject, text::DrawAgain, Bind(lottery, &GachaManager::GahcaOneMore));
    view.gachaOneMoreButton = again.root;
    view.useCoinTexts.push_back(IconLabel(again.face, sprite::Coin, OnButton));
    view.resultSelectObject = PrimaryButton(buttons, text::ToRackets, GachaManager::RacketSelectButton).root;
    QuietButton(buttons, text::Close, dialog.Closer());
}

} // namespace

Ref<GachaManager> BuildLottery(Node canvas, Ref<RacketSelectManager> selection) {
    const Node root = Fill(canvas.AddChild("GachaManager"));
    const auto lottery = root.Add<GachaManager>();
    View view{.racketSelectManager = selection};
    BuildPlayDialog(root, lottery, view);
    BuildOddsDialog(root, view);
    const DrawAnimation animation = BuildDrawAnimation(root, Bind(lottery, &GachaManager::GachaSkip));
    view.gachaAnimation = animation.root;
    view.animationRacketImage = animation.racket;
    view.skipButton = animation.skipButton;
    // Made after the draw animation, so that the result dialog is the later sibling and lies over
    // it.
    BuildResultDialog(root, lottery, view);
    lottery->Connect(std::move(view));
    return lottery;
}

ButtonParts LotteryButton(Node parent, Action open, float textSize) {
    const ButtonParts button =
        Button(parent, text::Lottery, std::move(open), {.tone = Tone::Gold, .textSize = textSize});
    button.root.Add<GachaButton>(Pulse(button.root));
    return button;
}

} // namespace scenes
