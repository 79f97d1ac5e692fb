/*
 * Serves the opponent ladder and the racket catalogue as read-only views. The catalogue is a
 * constant table compiled into the program, while the ladder is built at the first request and
 * then kept. Both live until the program ends, so callers may hold on to the spans, and to
 * references into them, without copying rows.
 */
#include "match/master/MstData.h"

#include "match/master/EnemyLadder.h"

#include <algorithm>

namespace {

// Short names for the column that tells how a racket is got. The gains that follow that column are
// in the same order as the ranks before it: power, spin, stamina, control. Racket 12 thus starts
// with power 5.25 and gains 2.55 a level, which makes 10.35 at level 3.
constexpr int Starter = RacketModelData::OwnedFromStart;
constexpr int Lottery = RacketModelData::WonInLottery;

// Id, model and names; then power, spin, stamina and control, how it is got, the four gains per level, and rarity.
// clang-format off
constexpr auto Rackets = std::to_array<RacketModelData>({
    {1, 1, "コモン1200", "Comon1200", "普通1200",
        11.57F, 7.7F, 8.75F, 9.6F, Starter, 0, 0, 0, 0, 0},
    {11, 1, "ストレイドインパクト20ST", "StrayedImpact20ST", "迷踪冲击20ST",
        16.5F, 12.25F, 5.15F, 5.2F, Lottery, 1.36F, 0.13F, 0.85F, 0.45F, 0},
    {12, 1, "ドッグスタンプAM-1", "DogStampAM", "狗爪印AM-1",
        5.25F, 6.5F, 8.25F, 4.2F, Lottery, 2.55F, 2.1F, 0.6F, 1.2F, 0},
    {13, 2, "ハイグリップ 19 FL", "HighGrip19FL", "高抓力19FL",
        12.5F, 25.25F, 12.6F, 10.1F, Lottery, 0.95F, 1.2F, 0.6F, 0.7F, 0},
    {14, 0, "プロテクト10", "Protects10", "守护10",
        15.6F, 7.5F, 7.1F, 6.95F, Lottery, 0.65F, 0.83F, 1.29F, 0.5F, 0},
    {15, 4, "シンプルマークPeCH", "SimpleMarkPeCH", "简约标记PeCH",
        7.5F, 6.2F, 9.5F, 17, Lottery, 0.6F, 0.7F, 0.8F, 0.3F, 0},
    {16, 2, "スティッキードットFL", "StickyDotsFL", "粘性圆点FL",
        14.5F, 31.5F, 11.25F, 6.15F, Lottery, 0.26F, 2.1F, 0.4F, 0.3F, 0},
    {17, 1, "コントロールラインST", "ControlRineST", "控制线ST",
        31.5F, 10.2F, 6.5F, 3.25F, Lottery, 1.98F, 0.65F, 0.5F, 1.1F, 0},
    {18, 2, "ナチュラルスターFL-200", "NaturalStars2000FL", "自然之星FL-200",
        24.26F, 21.5F, 4.5F, 12.5F, Lottery, 0.8F, 1.2F, 1.1F, 0.4F, 0},
    {19, 4, "ホットインパルス3000", "HotImpulse3000", "炽热脉冲3000",
        42, 16, 6.5F, 5.7F, Lottery, 0.6F, 1.9F, 0.15F, 0.26F, 0},
    {20, 0, "スタティスティックスPe", "Statistics10Pe", "统计Pe",
        21, 16, 7.8F, 19, Lottery, 1.32F, 2.1F, 0, 0.1F, 0},
    {21, 4, "ハイパワーEX", "HighPowerEX", "强力EX",
        52, 1.25F, 12.25F, 3, Lottery, 0.8F, 0.4F, 0.6F, 0.8F, 0},
    {22, 3, "ソフトストライプ15AN", "SoftStripe15AN", "柔和条纹15AN",
        12.5F, 8.6F, 4.5F, 8.2F, Lottery, 4.1F, 1.9F, 0.2F, 0.4F, 0},
    {23, 1, "テラー10STEX", "Teller10STEX", "恐惧10STEX",
        5, 2, 5, 5, Lottery, 4.8F, 3.4F, 1.3F, 0.4F, 1},
    {24, 0, "モダンアロー2", "ModernArrow2", "现代之箭2",
        32, 28, 12, 13, Lottery, 1.6F, 0.6F, 0.2F, 0.5F, 1},
    {25, 0, "エンシェントウェーブ", "AncientWave", "远古之浪",
        10, 2.1F, 6, 20, Lottery, 3.2F, 3.8F, 0.6F, 0, 1},
    {26, 3, "コンテンポラリーウェーブAN", "ContemporaryWaveAN", "当代之浪AN",
        35, 40, 12, 15, Lottery, 0.7F, 0.8F, 0.6F, 0.1F, 1},
    {27, 0, "グリッター16", "Glitter16", "闪耀16",
        24, 26, 18, 16, Lottery, 1.6F, 1.5F, 0.2F, 0.4F, 1},
    {28, 3, "ハイチェックAN-1000", "HighCheckAN-1000", "高格纹AN-1000",
        36, 12, 11, 8, Lottery, 1.1F, 2.3F, 0.7F, 0.6F, 1},
    {29, 2, "ハルジオン1200FL", "Haruzion1200FL", "春紫菀1200FL",
        28, 29, 6.5F, 7.2F, Lottery, 1.3F, 1.3F, 1, 1, 1},
    {30, 2, "エンドレス20FL-4", "Endless20FL-4", "无尽20FL-4",
        14.5F, 8.2F, 14, 16, Lottery, 3.1F, 1.2F, 0.6F, 0.4F, 0},
    {31, 3, "ラフスピンEX", "RoughSpinEX", "狂野旋转EX",
        5.5F, 48, 11.25F, 2.6F, Lottery, 1.9F, 0.6F, 0.87F, 1.73F, 1},
    {32, 4, "SEIRYU20", "SEIRYU20", "青龙20",
        30, 32, 14.6F, 18, Lottery, 1.1F, 1.7F, 0.1F, 0.1F, 1},
    {33, 4, "スクエアファントム2000", "SquarePhantom2000", "方形幻影2000",
        35, 35, 8, 12, Lottery, 1.4F, 0.6F, 1.1F, 0.6F, 1},
    {34, 1, "雪中花18ST", "SnowFlower18ST", "雪中花18ST",
        43, 24, 7, 16, Lottery, 0.6F, 2.4F, 0.6F, 0.1F, 1},
    {35, 3, "プリミティブパワーAN", "PrimitivePowerAN", "原始之力AN",
        45, 13, 14, 6.25F, Lottery, 1.5F, 0.2F, 0.6F, 1.37F, 1},
    {36, 1, "スパイダーショット8ST", "SpiderShot8ST", "蜘蛛射击8ST",
        26, 38, 12, 14, Lottery, 2.3F, 2.2F, 0.6F, 0.3F, 2},
    {37, 2, "コズミックパワーFL", "CosmicPowerFL", "宇宙之力FL",
        45, 39, 16, 9, Lottery, 1.5F, 1.1F, 0.2F, 1, 2},
    {38, 1, "タートルウォールST", "TurtleWallST", "龟甲之壁ST",
        35, 38, 18, 16, Lottery, 1.45F, 1.45F, 0.2F, 0.4F, 2},
    {39, 3, "ライジングフレーム99AN", "RisingFrame99AN", "升腾烈焰99AN",
        30, 45, 10.5F, 16.5F, Lottery, 1.75F, 1.5F, 0.46F, 0.25F, 2},
    {40, 1, "フレイムタン60ST", "FlameTan60ST", "火舌60ST",
        45, 30, 12, 15, Lottery, 1.5F, 1.25F, 0.8F, 0.5F, 2},
});
// clang-format on

static_assert(Rackets.front().racketID == MstData::StarterRacketId);

} // namespace

// The local static is built by the first call only, so later calls cost nothing and code that runs
// during static initialisation can ask for the ladder too. The vector is never changed afterwards,
// which keeps the returned span and pointers to its rows valid.
std::span<const EnemyMst> MstData::EnemyMsts() {
    static const std::vector<EnemyMst> ladder = BuildEnemyLadder();
    return ladder;
}

// Ids jump from 1 to 11, so index 1 of this span is racket 11. Use the index for walking the
// catalogue and the id for everything that is stored.
std::span<const RacketModelData> MstData::RacketMsts() {
    return Rackets;
}

// A linear search, cheap enough for 31 rows. Id 11 finds the second row; id 5 matches none and
// gives the front row, which the assertion above ties to the starter id, so moving another racket
// to the front fails to compile. As the row returned may not be the one asked for, read `racketID`
// from it rather than reusing the argument.
const RacketModelData& MstData::RacketById(int racketId) {
    const auto* row = std::ranges::find(Rackets, racketId, &RacketModelData::racketID);
    return row != Rackets.end() ? *row : Rackets.front();
}
