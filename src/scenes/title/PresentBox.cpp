/*
 * Builds a dialog in which two tabs share one list, for the gifts that wait and for the history of
 * those received. `GiftWinodw` needs the plates and labels of the tabs when it is added, so the
 * tabs are made with empty actions and get their clicks once the window exists. The rows follow
 * the same pattern with `GiftIndex` and the claim button. The menu button comes from the caller
 * and is given a badge and its clicks here.
 */
#include "scenes/title/PresentBox.h"

#include "menus/present/GiftIndex.h"
#include "menus/present/GiftWinodw.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;

// This is taken off the height of a row, so that a row and its gap together come to
// `GiftWinodw::indexHeight`, the step by which the list's height is counted.
constexpr float RowGap = 9;
/// The half row shows that there are more.
constexpr float ListHeight = 5.5F * GiftWinodw::indexHeight;

/// One of the two lines of a row.
Ref<ui::Text> Line(Node row, float y, float size, Color color) {
    // `y` counts from the middle of the row, upwards: 17 puts a line in the upper half, -19 in the
    // lower. Lines begin at 108, clear of the icon, which ends at 20 + 68 = 88.
    const auto label = ValueLabel(row, {.size = size, .color = color, .align = engine::Align::Start, .oneLine = true});
    return Put(label, anchor::Left, {108, y}, {346, 38});
}

// Builds the row from which the list's entries are made. `BuildPresentBox` reads the `GiftIndex`
// from it, so that has to be on the row itself.
void BuildRow(Node row) {
    row.SetSize({0, GiftWinodw::indexHeight - RowGap});
    const auto background = Paint(row, sprite::ListRow);
    const auto icon = Put(Picture(row, sprite::GiftBox, Vec2(68)), anchor::Left, {20, 10});
    const auto count = Outlined(ValueLabel(row, {.size = 26, .heavy = true, .oneLine = true}));
    Put(count, anchor::BottomLeft, {4, 1}, {100, 36});
    // The action stays empty here, because the `GiftIndex` that handles the click takes this
    // button as one of its parts and so comes later.
    const ButtonParts claim = Button(row, text::Claim, {}, {.tone = Tone::Gold, .textSize = 28});
    Put(claim, anchor::Right, {-10, 0}, {124, 76});
    AddHitArea(claim.root);

    // The two time labels lie on the very same spot, so they can be read only while one of them is
    // empty or hidden.
    const auto present = row.Add<GiftIndex>({.textLabel = Line(row, 17, 28, theme::White),
                                             .insertTimeLabel = Line(row, -19, theme::SmallestText, theme::Mist),
                                             .getTimeLabel = Line(row, -19, theme::SmallestText, theme::Mist),
                                             .getCountLabel = count,
                                             .icon = icon,
                                             .background = background,
                                             .getButton = claim.root,
                                             .presentSpriteList = {sprite::CoinPile}});
    claim.button->onClick.Add(Bind(present, &GiftIndex::OnClick));
}

} // namespace

void BuildPresentBox(Node canvas, const ButtonParts& menuButton) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Presents, .closeButton = true, .width = WideDialog});
    const Node tabs = Row(dialog.body, 12);
    const ButtonParts gifts = Tab(tabs, text::GiftTab, {});
    const ButtonParts history = Tab(tabs, text::HistoryTab, {});
    const ListParts list = List(dialog.body, ListHeight, RowGap);
    const Node row = Template(list.content, "Present", BuildRow);

    // This note in the bottom bar is the third sign of waiting presents. It goes to the window as
    // `newLabel3`, next to the badges on the menu button and on the gift tab, and is hidden at
    // first like them.
    const auto waiting = Label(dialog.actions, text::PresentsWaiting,
                               {.size = 26, .color = theme::Gold, .align = engine::Align::Start, .oneLine = true});
    // Takes up the room between the note and the counter, which keeps the counter at the far end.
    Spacer(dialog.actions);
    BumpOnChange(Counter(dialog.actions, DiamondTextSet::ItemType::Coin).label);

    const auto window =
        canvas.AddChild("GiftWinodw")
            .Add<GiftWinodw>({.giftTabSprite = gifts.plate,
                              .recordTabSprite = history.plate,
                              .giftTabLabel = gifts.label,
                              .recordTabLabel = history.label,
                              .indexOriginal = row.Get<GiftIndex>(),
                              .openButton = menuButton.root,
                              .newLabel = Hidden(Badge(NodeOf(menuButton.plate))),
                              .newLabel2 = Hidden(Badge(gifts.face)),
                              .newLabel3 = Hidden(NodeOf(waiting)),
                              .loadingNote = Hidden(Spinner(list.root)),
                              .failureNote = ListNote(list, text::PresentsUnavailable, sprite::IconWarning),
                              .offlineNote = ListNote(list, text::PresentsOffline, sprite::IconWarning),
                              .noGiftsNote = ListNote(list, text::NoPresents, sprite::IconGift),
                              .noHistoryNote = ListNote(list, text::NoPresentHistory, sprite::IconClock)});
    gifts.button->onClick.Add(Bind(window, &GiftWinodw::GetList));
    history.button->onClick.Add(Bind(window, &GiftWinodw::GetHistory));
    // The menu button asks for the same list as the gift tab, so the box opens on the gifts even
    // if the history was shown last.
    menuButton.button->onClick.Add(Bind(window, &GiftWinodw::GetList));
    menuButton.button->onClick.Add(dialog.Opener());
}

} // namespace scenes
