/*
 * Builds the booster panel with two dialogs, one to select boosters and start the match, the other
 * to buy them. The panel component is made first, because the buttons bind to its methods. The
 * widgets are handed to it at the end through Connect. A click on a card goes to that card's
 * BoosterSelectNode, while play and buy go straight to the panel.
 */
#include "scenes/booster/BoosterDialogs.h"

#include "menus/booster/BoosterPanel.h"
#include "menus/booster/BoosterSelectNode.h"
#include "scenes/kit/Offer.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;

Ref<BoosterSelectNode> BuildCard(Node row, TextKey name) {
    // The card starts without an action. Its click is added at the end, since the component that
    // handles it is made from the card's own parts.
    const ButtonParts card = Flex(Pressable(row, std::string(name.name), {180, 268}, {}));
    const auto frame = Paint(card.face, sprite::Round24);
    // The inner panel leaves 5 free on each side, so of the frame just a thin rim is seen. That
    // rim is what changes colour with the selection.
    Paint(Fill(card.face.AddChild("Inside"), {5, 5, 5, 5}), sprite::Round24, theme::Ink);
    const auto image = Put(Picture(card.face, {}, Vec2(124)), anchor::Top, {0, -22});
    Put(Label(card.face, name, {.size = 26, .oneLine = true}), anchor::Bottom, {0, 76}, {164, 40});
    const auto count = ValueLabel(card.face, {.size = 38, .heavy = true, .oneLine = true});
    Put(count, anchor::Bottom, {0, 18}, {164, 56});
    // The plus takes the same place at the bottom as the count, so the two would overlap if both
    // were shown.
    const Node plus = Put(Named(IconDisc(card.face, sprite::IconPlus, 50), "Plus"), anchor::Bottom, {0, 20});
    const Node mark = Put(Named(IconDisc(card.face, sprite::IconCheck, 52), "Selected"), anchor::Center, {72, 118});
    PopIn(mark);

    const auto node = card.root.Add<BoosterSelectNode>({.itemImage = image,
                                                        .volumeText = count,
                                                        .selectedVolumeMaterial = theme::Mint,
                                                        .unselectVolumeMaterial = theme::Mist,
                                                        .plusButton = plus,
                                                        .frameImage = frame,
                                                        .selectedFrameColor = theme::Mint,
                                                        .unselectFrameColor = theme::Edge,
                                                        .selectedMark = mark});
    card.button->onClick.Add(Bind(node, &BoosterSelectNode::Click));
    return node;
}

} // namespace

Ref<BoosterPanel> BuildBoosterPanel(Node scene, Node canvas) {
    const auto panel = scene.AddChild("BoosterPanel").Add<BoosterPanel>();

    const DialogParts select = Dialog(canvas, {.title = text::Boosters, .closeButton = true, .width = 650});
    const Node cards = Row(select.body, theme::Gap, {.top = 8});
    Button(select.actions, text::PlayMatch, Bind(panel, &BoosterPanel::ClickPlay),
           {.tone = Tone::Coral, .textSize = 42});

    const DialogParts buy = Dialog(canvas, {.title = text::BuyBoosters, .width = 580});
    const GoodsParts goods = Goods(buy.body, {});
    // Cancel uses the dialog's own closer, so the panel's methods are not called.
    QuietButton(buy.actions, text::Cancel, buy.Closer());
    Button(buy.actions, text::Buy, Bind(panel, &BoosterPanel::ClickBuy), {.tone = Tone::Gold});

    // The values are evaluated in the order written, and several of them create widgets on the
    // way. That order is therefore also the layout: the cards are added as life, serve, coin, and
    // the buy dialog gets its description before its price. The sprites follow the same order as
    // the cards.
    panel->Connect({
        .itemSprites = {sprite::BoosterLife, sprite::BoosterServe, sprite::BoosterCoin},
        .selectDialog = select.openClose,
        .lifeNode = BuildCard(cards, text::LifeBooster),
        .serveNode = BuildCard(cards, text::ServeBooster),
        .coinNode = BuildCard(cards, text::CoinBooster),
        // Always two lines high, so that the cards stay under the finger.
        .effectText = Sized(ValueLabel(select.body), {0, 100}),
        .buyDialog = buy.openClose,
        .desText = ValueLabel(buy.body),
        .itemImage = goods.picture,
        .volumeText = goods.volume,
        .priceText = CoinPrice(buy.body),
    });
    return panel;
}

} // namespace scenes
