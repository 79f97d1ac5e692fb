/*
 * Places a coin on the table, then waits for the ball and counts the coin once. CoinSet has to
 * come before the first frame, since it stores the ball and the holder and fetches the collider
 * that OnFrame switches. The first touch sets smallMove, which keeps the collider off, shrinks the
 * model and blocks a second count until the node is destroyed.
 */
#include "match/coin/CoinHit.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/sound/SoundManager.h"
#include "match/ball/BallBase.h"
#include "match/coin/CoinEmergenceSet.h"

#include <algorithm>

namespace Random = engine::Random;

namespace {

/// The gimmick that keeps coins to the right half of the table.
constexpr int RightSideGimmick = 3;

constexpr float GridHalfWidth = 0.5F;
constexpr float RowDepth = 0.25F;
constexpr float SideJitter = 0.2F;
constexpr float DepthJitter = 0.1F;
constexpr float SideLimit = 0.6F;

constexpr float ShrinkPerFrame = 0.05F;
constexpr float EffectSeconds = 1.5F;

} // namespace

CoinHit::CoinHit(View view) : view(view) {}

void CoinHit::CoinSet(Ref<BallBase> matchBall, Ref<CoinEmergenceSet> holder, int gimmick, bool nonOverlap) {
    ball = matchBall;
    coinEmergenceSet = holder;
    gimmickNumber = gimmick;
    collider = GetNode().Get<engine::BoxCollider>();
    collider->SetEnabled(true);
    PosSet(nonOverlap);
}

void CoinHit::PosSet(bool nonOverlap) {
    const auto [column, row] = nonOverlap ? ClaimFreeCell() : DrawCell();

    // With 20 coins a side has 4 columns, 0.125 apart, so column 3 stands at x = 0.375.
    float x = GridHalfWidth / static_cast<float>(SideColumns()) * static_cast<float>(column);
    const bool jitters = Random::Range(0, 5) <= 3;
    if (jitters) {
        const float jitter = Random::Range(0.0F, SideJitter);
        // Negative and odd columns shift towards negative x, the others towards positive x. Column
        // 3 of that grid may slip from 0.375 to 0.175, and column 2 from 0.25 to 0.45.
        x += column < 0 || column % 2 != 0 ? -jitter : jitter;
    }
    x = std::clamp(x, -SideLimit, SideLimit);

    const float rowZ = static_cast<float>(row) * RowDepth;
    // Row 1 lies at 0.25, so a jitter of -0.1 is undone by the clamp and no coin comes nearer the
    // net than that.
    const float z =
        std::clamp(rowZ + Random::Range(-DepthJitter, DepthJitter), RowDepth, RowDepth * CoinEmergenceSet::Rows);

    const bool onPlayersHalf = coinEmergenceSet->player1SpaceEmergence && Random::Coin();
    // The player's half is the same grid turned about the table's centre. A claimed cell is
    // therefore taken for both halves.
    GetNode().SetPosition(onPlayersHalf ? Vec3(-x, Height, -z) : Vec3(x, Height, z));
    GetNode().SetActive(true);
}

int CoinHit::SideColumns() const {
    // The count is held to 10 to 50 first, so a side has 2 to 10 columns. The holder's default of
    // 5 counts as 10 and gives 2.
    return std::clamp(coinEmergenceSet->VideoCoin(), 10, 50) / CoinEmergenceSet::Rows;
}

int CoinHit::FirstColumn() const {
    return gimmickNumber == RightSideGimmick ? 0 : -SideColumns();
}

CoinHit::Cell CoinHit::DrawCell() const {
    const int column = Random::Range(FirstColumn(), SideColumns() + 1);
    return {column, Random::Range(1, CoinEmergenceSet::Rows + 1)};
}

CoinHit::Cell CoinHit::ClaimFreeCell() const {
    CoinEmergenceSet::Masses& taken = coinEmergenceSet->MassList();
    // Counts only the columns that can be drawn now, since claims may remain from a wider grid or
    // another gimmick. From -2 to 2 there are five columns, and a row is full once more than 4 are
    // taken.
    const auto isFull = [this](const std::vector<int>& columns) {
        const auto inRange = [this](int column) { return column >= FirstColumn() && column <= SideColumns(); };
        return std::ranges::count_if(columns, inRange) > SideColumns() - FirstColumn();
    };
    // Without a free cell the loop below would never end, so an overlap is accepted instead.
    if (std::ranges::all_of(taken, isFull)) {
        return DrawCell();
    }
    while (true) {
        const Cell cell = DrawCell();
        // Rows count from 1, the array from 0.
        std::vector<int>& columns = taken.at(cell.row - 1);
        if (std::ranges::find(columns, cell.column) == columns.end()) {
            columns.push_back(cell.column);
            return cell;
        }
    }
}

void CoinHit::OnFrame() {
    if (view.coinModel) {
        AnimateModel();
    }
    // Only a ball last hit by player 1 can collect the coin. This runs every frame, so without
    // smallMove it would switch a collected coin's collider on again.
    collider->SetEnabled(ball->hitIsPlayer1 && !smallMove);
}

void CoinHit::AnimateModel() const {
    const Node model = view.coinModel;
    model.SetLocalRotation(glm::normalize(engine::FromEuler({0, rotationSpeed, 0}) * model.LocalRotation()));
    if (!smallMove) {
        return;
    }
    // The step is per frame, not per second: from a scale of 1 the model is gone after about 20
    // frames.
    const float scale = std::max(model.LocalScale().x - ShrinkPerFrame, 0.0F);
    model.SetLocalScale(Vec3(scale));
    if (scale == 0) {
        model.Destroy();
    }
}

void CoinHit::OnTriggerEnter(Node other) {
    // The tag is tested first, so another object's touch does not mark the coin as collected.
    if (other.Tag() != BallBase::BallTag || std::exchange(smallMove, true)) {
        return;
    }
    Kitebase::Sound::SoundManager::PlaySe(SoundName::Se::SE_CoinGet);
    collider->SetEnabled(false);
    coinEmergenceSet->SetCoinGetCount(coinEmergenceSet->CoinGetCount() + 1);
    if (view.getParticle) {
        view.getParticle.SetActive(true);
    }
    GetNode().DestroyAfter(EffectSeconds);
}
