/*
 * Builds the parts that deal with lives and coin packs: the dialog for buying lives and the one
 * that confirms it, the countdown to the next life, the heart that flies between two nodes, and
 * the check of a coin pack. Each function makes its widgets, then adds the component that drives
 * them and passes the widgets in. They share no state and can be called separately.
 */
#include "scenes/title/LifeShopDialogs.h"

#include "menus/life/CoinShop.h"
#include "menus/life/LifeManager.h"
#include "menus/life/LifeShop.h"
#include "menus/life/LifeUseAnim.h"
#include "menus/life/ShopActive.h"
#include "scenes/kit/Offer.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

using namespace widgets;
using engine::Ease;

void BuildLifeShop(Node scene, Node canvas) {
    const DialogParts buy = Dialog(canvas, {.title = text::LifeShopTitle});
    const GoodsParts goods = Goods(buy.body, sprite::Heart);
    Label(buy.body, text::LifeShopOffer);
    const auto price = CoinPrice(buy.body);

    const DialogParts bought = Dialog(canvas, {.title = text::LivesAddedTitle});
    const GoodsParts hearts = Goods(bought.body, sprite::Heart);
    PopIn(NodeOf(hearts.picture));
    Sparkles(hearts.root, 220, theme::Coral);
    const auto message = ValueLabel(bought.body);
    // Closes both dialogs: its own through the button's action, and the purchase dialog through
    // the added listener. Without the second the player would be back at the offer.
    Button(bought.actions, text::Ok, bought.Closer()).button->onClick.Add(buy.Closer());

    const Node lives = scene.AddChild("LifeManager");
    lives.Add<LifeManager>();
    // Needs the parts of both dialogs, so it comes after them, and before the purchase button that
    // is bound to it.
    const auto shop = lives.Add<LifeShop>({.buyDialog = buy.root,
                                           .lifeVolumeText = goods.volume,
                                           .priceText = price,
                                           .lifeAddCheckDialog = bought.root,
                                           .lifeAddText = message});
    QuietButton(buy.actions, text::Cancel, buy.Closer());
    Button(buy.actions, text::Buy, Bind(shop, &LifeShop::LifePurchase), {.tone = Tone::Gold});
}

Node BuildLifeCountdown(Node parent) {
    // The box keeps its height of 60 while the row inside is hidden, so the layout around it does
    // not move when the countdown appears.
    const Node box = Box(parent, "Life Countdown", {0, 60});
    const Node row = Hidden(Fill(Row(box, 4), {.left = -8, .right = -8}));
    Picture(row, sprite::IconClock, Vec2(26), theme::Mist);
    const auto label =
        Flex(ValueLabel(row, {.size = 26, .color = theme::Mist, .align = engine::Align::Start, .oneLine = true}));
    // Sits on the box and not on the row, which starts hidden and is what the component is given
    // to show.
    box.Add<ShopActive>({.itemType = DiamondTextSet::ItemType::Life, .lifeTimeObje = row, .lifeRecoveryText = label});
    return box;
}

// The layer fills the parent, and the heart waits on it hidden. The two nodes mark where the
// flight starts and ends.
Ref<LifeUseAnim> BuildFlyingLife(Node parent, Node from, Node to) {
    const Node layer = Fill(parent.AddChild("Life Animation"));
    const Node heart = NodeOf(Hidden(Named(Picture(layer, sprite::Heart, Vec2(46)), "Flying Life")));
    const auto flight = heart.Add<LifeUseAnim>({.fromPos = from, .toPos = to});
    flight->animationCurveX = Ease::Out;
    // Grows from nothing to full size at 0.6 and shrinks to 0.4 at the end, so the heart of 46
    // units arrives at about 18.
    flight->scaleCurve = {{0, 0}, {0.6F, 1, Ease::Out}, {1, 0.4F, Ease::In}};
    return flight;
}

// The button just closes the dialog; the component gets the root, the picture and the two labels,
// all of which it needs to present a pack.
void BuildCoinPackCheck(Node scene, Node canvas) {
    const DialogParts dialog = Dialog(canvas, {.title = text::CoinPackTitle});
    const GoodsParts goods = Goods(dialog.body, sprite::CoinPile);
    const auto price = FigureRow(dialog.body, text::OfferPrice);
    Button(dialog.actions, text::Ok, dialog.Closer());
    scene.AddChild("CoinShop")
        .Add<CoinShop>({.confirmation = dialog.root,
                        .coinsImages = goods.picture,
                        .volumeText = goods.volume,
                        .priceText = price});
}

} // namespace scenes
