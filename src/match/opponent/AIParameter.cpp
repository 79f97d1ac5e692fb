/*
 * Holds the numbers behind the opponent's choice of shot: for each situation, a table of what to
 * add to the seven style weights at each level. `MakeTable` spreads the listed rows over a full
 * table of seven levels, so a reader can index it without checking for gaps. The weights are
 * summed over several tables, and negative entries hold a style back. The two text functions at
 * the end describe levels and styles.
 */
#include "match/opponent/AIParameter.h"

#include <initializer_list>
#include <span>

namespace {

struct Row {
    int level;
    AIParameter::Weights weights;
};

/// The levels that are not listed add nothing.
constexpr AIParameter::Table MakeTable(std::initializer_list<Row> rows) {
    // The braces zero the whole table first, which is what makes an unlisted level add nothing. No
    // table lists level 1, so such an opponent is led by its base weights alone. Level 7 lands in
    // row 6.
    AIParameter::Table table{};
    for (const Row& row : rows) {
        table[row.level - 1] = row.weights;
    }
    return table;
}

// `std::ssize` is signed, so a negative index is compared as it is and rejected.
std::string_view TextAt(std::span<const std::string_view> texts, int index) {
    return index >= 0 && index < std::ssize(texts) ? texts[index] : std::string_view();
}

} // namespace

// The columns are AimPlayer, OppositeSide, CenterAim, EdgeAim, Speed, Lob and DropShot.
// clang-format off
const AIParameter::Table AIParameter::RallyLessCount = MakeTable({
    {5, {   0,    0,   20,    0,    0,    0,    0}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {  10,   10,   10,    0,    0,    0,    0}},
});
// Takes the place of `RallyLessCount` in a long rally; the two are not added together. Level 7
// then trades its 10 on each of the first three styles for 50 on Speed.
const AIParameter::Table AIParameter::RallyManyCount = MakeTable({
    {5, {   0,   30,    0,    0,    0,    0,    0}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {   0,    0,    0,    0,   50,    0,    0}},
});
const AIParameter::Table AIParameter::Player1Center = MakeTable({
    {5, {   0,    0,   40,    0,    0,    0,    0}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {   0,    5,    0,    5,   50,    0,    0}},
});
const AIParameter::Table AIParameter::Player1Side = MakeTable({
    {4, {   0,    0,   50,   50,    0,    0,    0}},
    {5, {   0,   40,    0,    0,    0,    0,    0}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {   0,    0,   10,    5,    0,   10,    5}},
});
// The negative entries can undo a favourite: a level 4 opponent with base weight 70 on Lob has 20
// left here.
const AIParameter::Table AIParameter::Player1Back = MakeTable({
    {2, {   0,    0,   50,    0,    0,    0,    0}},
    {4, {   0,    0,    0,    0,    0,  -50,  -50}},
    {5, {   0,    0,    0,    0,  -50,  -50,  -50}},
    {6, {   0,    0,    0,    0,   50,  -50,  -50}},
    {7, {   0,    0,   10,    0,   40,   -5,    0}},
});
const AIParameter::Table AIParameter::Player1Middle = MakeTable({
    {4, {   0,    0,    0,    0,   50,    0,    0}},
    {5, {   0,    0,   30,    0,    0,    0,    0}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {   0,    0,    5,   10,   70,    5,    0}},
});
// The -200 has to outweigh the Speed gains of the other tables. At level 6, with a short rally,
// both players central, player 2 in the middle depth and a low ball, those gains are 4 × 50 = 200,
// so Speed ends at 0 and EdgeAim leads with 40 before the base weights are added.
const AIParameter::Table AIParameter::Player1Front = MakeTable({
    {2, {   0,    0,   50,    0,    0,    0,    0}},
    {4, {   0,    0,    0,    0,   50,    0,    0}},
    {5, {   0,   70,   50,    0,  -50,  -50,  -50}},
    {6, {   0,    0,    0,   40, -200,    0,    0}},
    {7, {   0,    0,    0,   40, -200,   40,   40}},
});
const AIParameter::Table AIParameter::Player2Center = MakeTable({
    {5, {   0,    0,    0,   40,    0,    0,    0}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {  10,    0,    0,   40,    0,    0,    0}},
});
// Level 5 is not listed, so it does not react to a player who stands moderately wide.
const AIParameter::Table AIParameter::Player2Side = MakeTable({
    {3, {   0,   50,    0,   50,    0,    0,    0}},
    {4, {   0,   40,    0,    0,    0,    0,    0}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {   0,    5,    5,   10,   50,    0,    0}},
});
// A total below 0 can't win the vote, so a base weight of 70 on AimPlayer falls to -30 at levels 2
// and 3 and is out. The -500 of the higher levels dwarfs the positive AimPlayer entries, none of
// which is above 10.
const AIParameter::Table AIParameter::Player2SideOut = MakeTable({
    {2, {-100,    0,    0,    0,    0,    0,    0}},
    {3, {-100,    0,    0,    0,    0,    0,    0}},
    {5, {-500,    0,    0,    0,    0,    0,    0}},
    {6, {-500,    0,    0,    0,   90,    0,    0}},
    {7, {-500,    0,    0,    0,   90,    0,    0}},
});
const AIParameter::Table AIParameter::Player2Back = MakeTable({
    {3, {   0,    0,    0,    0,    0,    0,   50}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {   5,    0,    0,    5,   20,    0,   10}},
});
const AIParameter::Table AIParameter::Player2Middle = MakeTable({
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {  10,    0,    0,   10,   50,    0,   10}},
});
// Penalties of different tables add up: at level 5, Lob and DropShot lose 50 here, 50 for a high
// ball and 50 more when player 1 is at the front or back, 150 in all.
const AIParameter::Table AIParameter::Player2Front = MakeTable({
    {3, {   0,    0,    0,    0,   50,    0,    0}},
    {5, {   0,    0,    0,    0,    0,  -50,  -50}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {   0,    5,    0,    5,   70,   10,    0}},
});
const AIParameter::Table AIParameter::BallPositionHigh = MakeTable({
    {3, {   0,    0,    0,    0,   50,    0,    0}},
    {5, {   0,    0,    0,    0,    0,  -50,  -50}},
    {6, {   0,    0,    0,    0,   50,    0,    0}},
    {7, {   0,    5,    0,    5,   70,    0,    0}},
});
// Only level 7 reacts to a low ball. For the other levels the table adds zeros, which lets the
// caller add one of the two ball tables without a special case.
const AIParameter::Table AIParameter::BallPositionLow = MakeTable({
    {7, {   0,    5,    0,    5,    0,    0,    0}},
});
// clang-format on

std::string_view AIParameter::LevelPlayStyle(int level) {
    // Indexed by the level itself, so an empty text fills place 0 and level 1 gets the second
    // entry.
    static constexpr auto Texts =
        std::to_array<std::string_view>({"", "得意な打球のみ", "ミスだけはしない", "相手の状況で判断",
                                         "自分の状況で判断", "防御優先", "攻撃優先", "バランス"});
    return TextAt(Texts, level);
}

// Styles count from 0, so there is no filler here; the order must follow `EnemyStyle`.
std::string_view AIParameter::AimBall(EnemyMst::EnemyStyle style) {
    static constexpr auto Texts =
        std::to_array<std::string_view>({"プレイヤー狙い", "プレイヤーがいないところを狙う", "真ん中を狙う", "端を狙う",
                                         "速い打球", "ロブ", "ドロップショット"});
    return TextAt(Texts, static_cast<int>(style));
}
