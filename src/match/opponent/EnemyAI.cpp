/*
 * Decides how the opponent hits: the styles are put to a weighted vote, and the winner is turned
 * into a power vector. `AIInstance` must run first, since the vote, the aim and the serve position
 * read the row it selects. `AIThink` does both steps and hands the style back, while
 * `GetResultPower` aims with a style already chosen. Random draws break ties and spread the
 * targets, so equal input can give different shots.
 */
#include "match/opponent/EnemyAI.h"

#include "engine/core/Random.h"
#include "match/master/MstData.h"

namespace Random = engine::Random;

namespace {

// Numbers off the ladder go to its nearest end: -1 gives row 0, and 200 gives row 199.
const EnemyMst& RowNear(int rowNumber) {
    return MstData::EnemyMsts()[std::clamp(rowNumber, 0, MstData::EnemyCount - 1)];
}

/// Extra lift for a hitter that stands beyond `fromDepth`.
float DeepLift(float z, float fromDepth, float metresPerUnit) {
    // With `fromDepth` 2 and 2 metres per unit, z = 5 gives 1.5, while z = 7 would give 2.5 and is
    // held at 2.
    constexpr float MostLift = 2;
    return std::clamp((z - fromDepth) / metresPerUnit, 0.0F, MostLift);
}

} // namespace

EnemyAI::EnemyAI() : aiParaCount(MstData::EnemyCount) {}

void EnemyAI::AIInstance() {
    enemyMst = &RowNear(enemyNumber);
    enemyNumber = enemyMst->EnemyId;
}

// The choice

EnemyAI::Style EnemyAI::GetStyle(const Situation& situation) {
    // The tables are added on top of what is there, so the sums of the previous shot must go
    // first.
    aimPoint.fill(0);
    WeighRally(situation);
    WeighPositions(situation);
    return AimStyle();
}

void EnemyAI::AddWeights(const AIParameter::Table& table) {
    const int level = enemyMst->level;
    // A level outside 1 to 7 uses the first row instead of reading past the table.
    const AIParameter::Weights& weights = table[level >= 1 && level <= AIParameter::LevelCount ? level - 1 : 0];
    std::transform(aimPoint.begin(), aimPoint.end(), weights.begin(), aimPoint.begin(), std::plus());
}

void EnemyAI::WeighRally(const Situation& situation) {
    constexpr int ThirdBallAttack = 20;
    constexpr int LongestShortRally = 9;
    constexpr int LongestSmashWait = 4;

    // This bonus comes on top of the rally table below: at level 6, Speed gets 20 + 50 = 70.
    if (situation.rallyCount == 2 && (enemyMst->level == 6 || enemyMst->level == 7)) {
        aimPoint[static_cast<std::size_t>(Style::Speed)] += ThirdBallAttack;
    }
    // Both limits must be passed: a rally of 10 with a smash wait of 4 still counts as short.
    const bool dragsOn = situation.rallyCount > LongestShortRally && situation.smashWaitCount > LongestSmashWait;
    AddWeights(dragsOn ? AIParameter::RallyManyCount : AIParameter::RallyLessCount);
}

void EnemyAI::WeighPositions(const Situation& situation) {
    using P = AIParameter;
    // Absolute values fold the court's two ends and sides together, so one set of limits serves
    // whoever stands where.
    const Vec3 own = glm::abs(situation.player1Position);
    const Vec3 other = glm::abs(situation.player2Position);

    AddWeights(own.x < sidePosition ? P::Player1Center : P::Player1Side);
    // Each statement adds exactly one table of its group. The depth limits are strict, so a player
    // exactly at `backLPosition` counts as in the middle.
    AddWeights(own.z > backLPosition ? P::Player1Back : own.z > middlePositio ? P::Player1Middle : P::Player1Front);
    AddWeights(other.x < sidePosition      ? P::Player2Center
               : other.x < sideOutPosition ? P::Player2Side
                                           : P::Player2SideOut);
    AddWeights(other.z > backLPosition ? P::Player2Back : other.z > middlePositio ? P::Player2Middle : P::Player2Front);
    AddWeights(situation.ballPosition.y >= ballHeight ? P::BallPositionHigh : P::BallPositionLow);
}

EnemyAI::Style EnemyAI::AimStyle() const {
    int bestStyle = 0;
    int bestTotal = 0;
    for (int style = 0; style < EnemyMst::StyleCount; ++style) {
        const int total = enemyMst->aimPoint[style] + aimPoint[style];
        // Starting from a total of 0 means that style 0, AimPlayer, is the answer when every total
        // is negative. On a tie the coin decides whether the later style takes over: with 70, 20
        // and 70 in the first three columns, the first leads, the second is passed over and the
        // third replaces it or not.
        if (total > bestTotal || (total == bestTotal && !Random::Coin())) {
            bestStyle = style;
            bestTotal = total;
        }
    }
    return static_cast<Style>(bestStyle);
}

// The aim

Vec3 EnemyAI::AimHit(Vec3 hitPower, Vec3 player1Position, Vec3 player2Position, Style style) const {
    constexpr float UsualDepth = 1.5F;
    constexpr float SpeedLift = 2.1F;
    constexpr float SpeedFactor = 1.5F;
    /// How far beyond the net a lob and a drop shot are aimed.
    constexpr float LobDepth = 1;
    constexpr float DropShotDepth = 0.4F;

    const float z = player1Position.z;
    // The sign of the incoming power tells which way the shot goes, so the same formulas serve
    // both ends.
    const float forward = hitPower.z > 0 ? 1 : -1;
    // Depth corrects the speed: from 4 away, a power of 3 becomes 3 + 2.5 / 5 = 3.5. A hitter
    // closer than 1.5 hits more slowly instead.
    const float speed = hitPower.z + forward * (std::abs(z) - UsualDepth) / 5;
    const float loftedLift = hitPower.y + std::abs(z) / 9;
    const float sideways = TargetX(style, player2Position.x) - player1Position.x;

    switch (style) {
    case Style::AimPlayer:
        return {sideways, hitPower.y, speed};
    case Style::OppositeSide:
    case Style::CenterAim:
    case Style::EdgeAim:
        return {sideways, hitPower.y + DeepLift(z, 2, 2), speed};
    case Style::Speed:
        // Lift and speed both differ here: the given `hitPower.y` is ignored, and the forward
        // power is multiplied by 1.5 without the depth correction.
        return {sideways, SpeedLift + DeepLift(z, 1.7F, 1.2F) + enemyMst->power / 300, SpeedFactor * hitPower.z};
    case Style::Lob:
        // For lofted shots z is a distance to cover, not a scaled power: from z = -3 going
        // forward, a lob gets 1 + 3 = 4.
        return {sideways, loftedLift, forward * LobDepth - z};
    case Style::DropShot:
        return {sideways, loftedLift, forward * DropShotDepth - z};
    }
    return Vec3(0);
}

float EnemyAI::TargetX(Style style, float player2X) const {
    const float left = -aimSidePositionLeft;
    const float right = aimSidePositionRight;

    switch (style) {
    case Style::AimPlayer:
        return player2X;
    case Style::OppositeSide:
        // The target is drawn from the half that the player is not in; a player at exactly 0
        // counts as being in the right half.
        return player2X >= 0 ? Random::Range(left, 0.0F) : Random::Range(0.0F, right);
    case Style::CenterAim:
        return 0;
    case Style::EdgeAim: {
        // The first level aims at the very edge, and each level after it spreads farther inwards.
        const float spread = aimSidePositionLeft * static_cast<float>(enemyMst->level - 1) / 14;
        // Level 1 has a spread of 0 and hits the edge exactly; at level 7 the spread is 6/14 of
        // `aimSidePositionLeft`. The coin picks the side.
        return Random::Coin() ? Random::Range(right - spread, right) : Random::Range(left, left + spread);
    }
    default:
        return Random::Range(left, right);
    }
}

Vec3 EnemyAI::AIThink(const Situation& situation, Vec3 hitPower, Style& style) {
    style = GetStyle(situation);
    return AimHit(hitPower, situation.player1Position, situation.player2Position, style);
}

// No new vote takes place, but `TargetX` may draw again, so the sideways part can differ from what
// `AIThink` returned for the same style.
Vec3 EnemyAI::GetResultPower(Vec3 hitPower, Vec3 player1Position, Vec3 player2Position, Style style) const {
    return AimHit(hitPower, player1Position, player2Position, style);
}

float EnemyAI::ServeMovePosX(Vec3 player2Position) const {
    constexpr float Margin = 0.1F;
    constexpr int LastCentralLevel = 2;
    constexpr int FirstCunningLevel = 5;

    if (enemyMst->level <= LastCentralLevel) {
        return 0;
    }
    // The cunning ones keep to the half that the player has left open.
    const bool cunning = enemyMst->level >= FirstCunningLevel;
    // The limits mirror those of `TargetX`: the lower one comes from the right width and the upper
    // one from the left. If both widths were 0.8, a player at -0.5 would pass the -0.4 mark, so a
    // level 5 opponent would draw from 0 to 0.7. With the player near the centre, or at levels 3
    // and 4, the draw runs from -0.7 to 0.7.
    const float from = cunning && player2Position.x <= -aimSidePositionLeft / 2 ? 0 : Margin - aimSidePositionRight;
    const float to = cunning && player2Position.x >= aimSidePositionRight / 2 ? 0 : aimSidePositionLeft - Margin;
    return Random::Range(from, to);
}

// For the developer

std::string EnemyAI::LevelText(int rowNumber) {
    return std::to_string(RowNear(rowNumber).level);
}

std::string EnemyAI::AimText(int rowNumber) {
    // The order must follow `EnemyStyle`, whose value is the index.
    static constexpr std::array<const char*, EnemyMst::StyleCount> Names{
        "AimPlayer", "OppositeSide", "CenterAim", "EdgeAim", "Speed", "Lob", "DropShot"};
    return Names[static_cast<std::size_t>(RowNear(rowNumber).aim)];
}

// A text's place in the list is its row number; a level 3 row that favours lobs reads "3:Lob".
std::vector<std::string> EnemyAI::RowTexts() {
    std::vector<std::string> texts;
    texts.reserve(MstData::EnemyCount);
    for (int row = 0; row < MstData::EnemyCount; ++row) {
        texts.push_back(LevelText(row) + ":" + AimText(row));
    }
    return texts;
}
