/*
 * Lays out the title's counters, the play button and two rows of buttons along the bottom. The
 * actions are handed to the buttons as these are made, so the caller must have filled them in
 * before. Three parts are returned, because the flying heart and the present box are attached to
 * them later.
 */
#include "scenes/title/TitleMenu.h"

#include "engine/ui/Canvas.h"
#include "scenes/kit/Widgets.h"
#include "scenes/lottery/Lottery.h"
#include "scenes/title/LifeShopDialogs.h"

namespace scenes {
namespace {

using namespace widgets;
using ItemType = DiamondTextSet::ItemType;

constexpr float RowWidth = ui::CanvasSize.x - 2 * theme::Margin;

} // namespace

TitleMenu BuildTitleMenu(Node content, const TitleActions& actions) {
    TitleMenu menu;

    const Node top = Put(Row(content), anchor::Top, {0, -theme::Gap}, {RowWidth, theme::SmallestHitArea});
    Counter(top, ItemType::Coin, actions.coins);
    menu.lives = Counter(top, ItemType::Life, actions.lives).root;
    // The countdown's box takes the free room even while it is empty, which keeps the gear at the
    // right end.
    Flex(BuildLifeCountdown(top));
    IconButton(top, "Settings", sprite::IconGear, actions.settings);

    menu.play = Button(content, text::Play, actions.play, {.tone = Tone::Coral, .textSize = 56});
    Pulse(Put(menu.play, anchor::Center, {0, -278}, {460, 128}).root);

    // Stands above the row of pages, which reaches from 12 to 12 + 104 = 116, so 18 remain between
    // the two.
    const Node modes = Put(Row(content, 12), anchor::Bottom, {0, 134}, {RowWidth, theme::ButtonHeight});
    Button(modes, text::Rackets, actions.rackets, {.textSize = 32});
    LotteryButton(modes, actions.lottery, 32);
    Button(modes, text::Training, actions.training, {.textSize = 32});

    const Node pages = Put(Row(content, 0), anchor::Bottom, {0, 12}, {RowWidth, 104});
    MenuButton(pages, text::Ranking, sprite::IconTrophy, actions.ranking);
    // The action is empty because `BuildPresentBox` adds the clicks to this button.
    menu.presents = MenuButton(pages, text::Presents, sprite::IconGift, {});
    MenuButton(pages, text::Stats, sprite::IconStats, actions.stats);
    MenuButton(pages, text::Profile, sprite::IconProfile, actions.profile);
    return menu;
}

} // namespace scenes
