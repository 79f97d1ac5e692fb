/*
 * Builds three dialogs for the daily bonus: the bonus with its week of days, the offer to double
 * it for a video, and the reward for watching. They are built first because `LoginBonusManager`
 * takes their roots, texts and pictures when it is added. The buttons follow, since one of them is
 * bound to the manager. `Prize` and `VideoButton` keep the parts that the dialogs share alike.
 */
#include "scenes/title/LoginBonus.h"

#include "foundation/sound/PlaySound.h"
#include "menus/bonus/LoginBonusIcon.h"
#include "menus/bonus/LoginBonusManager.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;

// The name and the amount of a day take their width from here as well, so a change keeps them as
// wide as their day.
constexpr Vec2 DaySize{80, 136};

// What the manager needs from a prize to fill it in. It gets the amounts of all three dialogs, but
// the picture of the bonus dialog alone.
struct PrizeParts {
    Ref<ui::Image> picture;
    Ref<ui::Text> amount;
};

/// A pile of coins beside its amount.
PrizeParts Prize(Node body, bool celebrated) {
    const Node row = Sized(Named(Row(body, 20), "Prize"), {0, 190});
    const Node stand = Sized(Box(row, "Stand"), Vec2(170));
    if (celebrated) {
        Rays(stand, 250, theme::Gold.WithAlpha(0.7F));
    }
    const auto picture = Picture(stand, sprite::CoinPile, Vec2(170));
    if (celebrated) {
        PopIn(NodeOf(picture));
        Sparkles(stand, 260);
    }
    return {picture, ValueLabel(row, {.size = 88, .color = theme::Gold, .heavy = true, .oneLine = true})};
}

// Adds a plate that covers the whole day and gives its node, so that the caller can hide it or put
// more on it.
Node DayLook(Node day, std::string name, Sprite plate, Color color = theme::White) {
    return Fill(NodeOf(Paint(day.AddChild(std::move(name)), plate, color)));
}

// Stacks three looks of the same size and leaves the choice between them to `LoginBonusIcon`. It
// serves as the builder of a template, from which `BuildLoginBonus` reads that component again, so
// the component has to be added to the day itself.
void BuildDay(Node day) {
    Sized(day, DaySize);
    const Node waiting = DayLook(day, "Waiting", sprite::ListRow);
    const Node received = DayLook(day, "Received", sprite::Round16, theme::Ink);
    Put(IconDisc(received, sprite::IconCheck, 48), anchor::Center, {0, -14});
    const Node today = Hidden(DayLook(day, "Just Received", sprite::ListRowOwn));
    // The sound and the popping disc belong to this look and not to the day, so the other two
    // looks come without them.
    today.Add<PlaySound>(SoundName::Se::SE_CoinGet, true);
    PopIn(Put(IconDisc(today, sprite::IconCheck, 32), anchor::Top, {0, 23}));

    // The name and the coins are children of the day and not of a look, so one set serves
    // whichever look is shown.
    const auto name = ValueLabel(day, {.size = theme::SmallestText, .color = theme::Mist, .oneLine = true});
    Put(name, anchor::Top, {0, -10}, {DaySize.x, 34});
    // The picture and the amount share a node, so that they can be shown or hidden together.
    const Node coins = Fill(day.AddChild("Coins"));
    const auto gift = Put(Picture(coins, sprite::CoinPile, Vec2(54)), anchor::Center, {0, -2});
    const auto amount = ValueLabel(coins, {.size = theme::SmallestText, .heavy = true, .oneLine = true});
    Put(amount, anchor::Bottom, {0, 6}, {DaySize.x, 34});
    // The arguments go by position: waiting, today, received. That is not the order in which the
    // looks are made above, and a swap would still compile, since all of them are nodes.
    day.Add<LoginBonusIcon>({waiting, today, received, coins, amount, gift, name});
}

// Gives the two buttons on the way to a video, in the bonus and in the offer, the same tone, icon
// and share of their row.
ButtonParts VideoButton(Node actions, TextKey text, Action action) {
    return Flex(Button(actions, text, std::move(action), {.tone = Tone::Gold, .icon = sprite::IconVideo}), 1.33F);
}

} // namespace

Ref<LoginBonusManager> BuildLoginBonus(Node canvas) {
    const DialogParts bonus = Dialog(canvas, {.title = text::LoginBonus, .width = WideDialog});
    Confetti(bonus);
    const auto total = ValueLabel(bonus.body, {.color = theme::Mist, .oneLine = true});
    const PrizeParts prize = Prize(bonus.body, true);
    const Node week = Named(Row(bonus.body, 6, {.top = 20}), "Week");
    // One day is built here, and the manager gets its icon as the original for the week.
    const Node day = Template(week, "Day", BuildDay);

    const DialogParts offer = Dialog(canvas, {.title = text::VideoOfferTitle});
    // The offered coins get no rays, pop or sparkles, unlike those in the other two dialogs.
    const PrizeParts offered = Prize(offer.body, false);
    Label(offer.body, text::VideoOffer);

    const DialogParts reward = Dialog(canvas, {.title = text::VideoRewardTitle});
    Confetti(reward);
    const PrizeParts rewarded = Prize(reward.body, true);
    Label(reward.body, text::VideoReward);

    // Two of these names are easily confused: `coinGetNumAddText` is the amount in the reward
    // dialog, `coinGetNumVideoText` the one in the offer.
    const auto manager = canvas.AddChild("LoginBonusManager")
                             .Add<LoginBonusManager>({.loginBonusDialog = bonus.root,
                                                      .coinGetImage = prize.picture,
                                                      .coinGetNumText = prize.amount,
                                                      .coinGetNumAddText = rewarded.amount,
                                                      .coinGetNumVideoText = offered.amount,
                                                      .totalText = total,
                                                      .loginBonusIconOriginal = day.Get<LoginBonusIcon>(),
                                                      .giftSpriteList = {sprite::CoinPile},
                                                      .hintAdMobDialog = offer.root,
                                                      .rewardGetDialog = reward.root});
    Button(bonus.actions, text::Ok, bonus.Closer());
    // This opens the offer and has no closer for the bonus dialog attached.
    VideoButton(bonus.actions, text::DoubleBonus, offer.Opener());
    QuietButton(offer.actions, text::DeclineVideo, offer.Closer());
    // Of the offer's two buttons, just the one that declines is given its closer. What follows a
    // press on this one is up to `VideoShow`.
    VideoButton(offer.actions, text::WatchVideo, Bind(manager, &LoginBonusManager::VideoShow));
    Button(reward.actions, text::Ok, reward.Closer());
    return manager;
}

} // namespace scenes
