/*
 * Builds the ranking dialog, with a daily and a monthly tab over one list and the player's own row
 * below it, and a second dialog for the name shown there. `RankingPanel` ties them together: tabs,
 * name field and buttons report to it, and it holds what opens and closes both dialogs. It needs
 * the finished widgets, so the buttons that call it are made with empty actions and bound
 * afterwards. While the rankings can't be reached, a note can take the place of the list and its
 * controls.
 */
#include "scenes/title/Ranking.h"

#include "foundation/ui/RecycleGridLayout.h"
#include "menus/ranking/RankingNode.h"
#include "menus/ranking/RankingPanel.h"
#include "scenes/kit/Widgets.h"
#include "scenes/title/Profile.h"

namespace scenes {
namespace {

using namespace widgets;
using RankingType = RankingPanel::RankingType;

// The row and the grid's cells both use this size. With the gap, a row takes 76 + 8 = 84, so the
// list is 6.5 × 84 = 546 high.
constexpr Vec2 RowSize{592, 76};
constexpr float RowGap = 8;
/// The half row shows that there are more.
constexpr float ListHeight = 6.5F * (RowSize.y + RowGap);
/// Room for the warning and three lines of text below it.
constexpr float OfflineHeight = 360;

// Used for the template of the list and for the player's own row, so a change here shows in both.
void BuildRow(Node row) {
    Sized(row, RowSize);
    const auto frame = Paint(row, sprite::ListRow);
    // The medal and the number share this box and cover each other, so a row should show one of
    // them at a time. `RankingNode` gets both.
    const Node place = Put(Box(row, "Place", {96, RowSize.y}), anchor::Left, {6, 0});
    const auto medal = Named(Picture(place, sprite::Medal1, Vec2(64)), "Medal");
    const auto rank = Fill(ValueLabel(place, {.size = 32, .heavy = true, .oneLine = true}));
    // Only one line fits, whatever another player has put into a name.
    const auto name = ValueLabel(row, {.align = engine::Align::Start, .oneLine = true});
    // The columns are tight: the place ends at 6 + 96 = 102, the name runs from 112 to 444, and
    // the score begins at 592 - 24 - 116 = 452. Widening one means narrowing another.
    Put(Named(name, "Name"), anchor::Left, {112, 0}, {332, 44});
    const auto score = Put(ValueLabel(row, style::Figure), anchor::Right, {-24, 0}, {116, RowSize.y});
    // The three labels are passed twice, together in `texts` and one by one. The normal frame is
    // the sprite that the row is painted with above, so an untouched row looks like an ordinary
    // one.
    row.Add<RankingNode>({.frameImage = frame,
                          .normalFrameSprite = sprite::ListRow,
                          .myFrameSprite = sprite::ListRowOwn,
                          .texts = {rank, name, score},
                          .myFontColor = theme::Gold,
                          .rankText = rank,
                          .rankImage = medal,
                          .rankSprites = {sprite::Medal1, sprite::Medal2, sprite::Medal3},
                          .nameText = name,
                          .scoreText = score});
}

Ref<RecycleGridLayout> BuildRows(const ListParts& list) {
    EmptyNote(list, text::EmptyRanking, sprite::IconTrophy);
    const auto grid = list.content.Add<RecycleGridLayout>();
    grid->layout = RecycleGridLayout::Layout::Vertical;
    grid->size = RowSize;
    grid->spacing = Vec2(RowGap);
    // `BuildRanking` takes the `RankingNode` from this node, so it has to be set before the grid
    // is returned.
    grid->baseNode = Template(list.content, "Ranking Row", BuildRow);
    // The grid's rows decide how high the content is, and with it how far the list scrolls.
    list.content.Add<ui::SizeFitter>(ui::Axis::Vertical);
    return grid;
}

// Builds a row outside the list, so it stays in view while the list scrolls.
Ref<RankingNode> BuildOwnRow(Node column) {
    Label(column, text::YourRank, style::Note);
    const Node row = column.AddChild("Own Row");
    BuildRow(row);
    return row.Get<RankingNode>();
}

} // namespace

Action BuildRanking(Node canvas) {
    const DialogParts ranking = Dialog(canvas, {.title = text::Ranking, .closeButton = true, .width = WideDialog});
    const Node tabs = Row(ranking.body, 12);
    const ButtonParts daily = Tab(tabs, text::DailyRanking, {});
    const ButtonParts monthly = Tab(tabs, text::MonthlyRanking, {});
    // A plain scroll area, unlike the lists with a row gap in the other dialogs, because the grid
    // places and spaces the rows itself.
    const ListParts list = ScrollArea(ranking.body, ListHeight);
    const auto rows = BuildRows(list);
    // The counterpart of `onlineParts` below. A widget added to the dialog that makes no sense
    // without the rankings belongs in that list too, or it would stay beside this note.
    const Node offline = Hidden(Box(ranking.body, "Offline", {0, OfflineHeight}));
    AreaNote(offline, text::RankingsOffline, sprite::IconWarning);
    const Node ownRow = Column(ranking.body, 6);
    const ButtonParts rename = Button(ranking.actions, text::ChangeName, {},
                                      {.tone = Tone::Quiet, .textSize = 30, .icon = sprite::IconProfile});
    // With no share of the free room the button keeps its width of 340 instead of stretching along
    // the bar.
    Sized(Flex(rename, 0), {340, theme::SmallestHitArea});

    const DialogParts naming = Dialog(canvas, {.title = text::RankingName});
    Label(naming.body, text::RankingNameHint);
    const auto input = BuildNameField(naming.body);
    QuietButton(naming.actions, text::Cancel, naming.Closer());
    // Has no closer, unlike the cancel button. Whether a name is accepted and the dialog closes is
    // up to `ClickNameDecide`.
    const ButtonParts decide = PrimaryButton(naming.actions, text::DecideName, {});

    const auto panel = canvas.AddChild("RankingPanel")
                           .Add<RankingPanel>({.rankingDialog = ranking.openClose,
                                               .recycleGrid = rows,
                                               .nodeBase = rows->baseNode.Get<RankingNode>(),
                                               .myNode = BuildOwnRow(ownRow),
                                               .tabImages = {daily.plate, monthly.plate},
                                               .selectTabColor = theme::Blue,
                                               .unselectTabColor = theme::DeepBlue,
                                               .nameDialog = naming.openClose,
                                               .nameInput = input,
                                               .nameDecideButton = decide.button,
                                               .offlineNote = offline,
                                               .onlineParts = {tabs, list.root, ownRow, rename.root}});
    // Both tabs call the same method, and the bound type tells it which one was pressed.
    daily.button->onClick.Add(Bind(panel, &RankingPanel::ClickTypeTab, RankingType::Daily));
    monthly.button->onClick.Add(Bind(panel, &RankingPanel::ClickTypeTab, RankingType::Monthly));
    rename.button->onClick.Add(Bind(panel, &RankingPanel::OpenNameInput));
    input->onValueChanged.Add(Bind(panel, &RankingPanel::OnNameChanged));
    decide.button->onClick.Add(Bind(panel, &RankingPanel::ClickNameDecide));
    // Gives the panel's own `Open` and not the dialog's opener, so that opening goes through the
    // panel.
    return Bind(panel, &RankingPanel::Open);
}

} // namespace scenes
