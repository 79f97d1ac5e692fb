/*
 * Builds the goods picture and the coin wells of an offer, and returns the labels that the caller
 * has to fill.
 */
#include "scenes/kit/Offer.h"

#include "foundation/ui/DiamondTextSet.h"
#include "scenes/Sprites.h"
#include "scenes/Texts.h"
#include "scenes/kit/Effects.h"

namespace scenes::widgets {
namespace {

Ref<ui::Text> CoinRow(Node column, TextKey caption, const LabelStyle& look) {
    const Node well = Well(column);
    Flex(Label(well, caption, style::Caption));
    const auto amount = ValueLabel(well, look);
    Picture(well, sprite::Coin, Vec2(44));
    return amount;
}

} // namespace

GoodsParts Goods(Node column, Sprite picture) {
    const Node stage = Sized(Box(column, "Goods"), {0, 220});
    Rays(stage, 260);
    const auto image = Picture(stage, picture, Vec2(150));
    const auto volume = ValueLabel(stage, {.size = 56, .heavy = true, .align = engine::Align::Start, .oneLine = true});
    // The number is 200 wide and centred 184 to the right, so it starts at 84, just clear of the
    // picture's edge at 75.
    return {stage, image, Put(Outlined(volume), anchor::Center, {184, -44}, {200, 80})};
}

Ref<ui::Text> CoinPrice(Node column) {
    const Node rows = Column(column, 8);
    const auto price = CoinRow(rows, text::OfferPrice, style::Coins);
    // This amount keeps itself up to date, so only the price is returned.
    CoinRow(rows, text::CoinsHeld, style::Figure)->GetNode().Add<DiamondTextSet>();
    return price;
}

} // namespace scenes::widgets
