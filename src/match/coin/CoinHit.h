#pragma once

#include "engine/Prelude.h"

class BallBase;
class CoinEmergenceSet;

namespace engine {
class BoxCollider;
} // namespace engine

/// A coin above the table, which the ball collects by touching it after a shot of the player's.
class CoinHit final : public engine::Component {
public:
    struct View {
        Node coinModel;
        /// The effect of collecting it: a child that waits inactive, so that nothing is built in mid-rally. Optional.
        Node getParticle;
    };

    /// Above the floor.
    static constexpr float Height = 0.95F;

    explicit CoinHit(View view);

    /// Puts the coin on a random cell of the grid and shows it. With `nonOverlap`, on a free one while any is left.
    void CoinSet(Ref<BallBase> matchBall, Ref<CoinEmergenceSet> holder, int gimmick, bool nonOverlap);

    void OnFrame() override;
    void OnTriggerEnter(Node other) override;

    /// Degrees per frame.
    float rotationSpeed = 1;

private:
    struct Cell {
        int column;
        /// Counted from 1 at the net.
        int row;
    };

    void PosSet(bool nonOverlap);
    /// The columns on each side of the middle one.
    int SideColumns() const;
    int FirstColumn() const;
    Cell DrawCell() const;
    Cell ClaimFreeCell() const;
    void AnimateModel() const;

    View view;
    Ref<BallBase> ball;
    Ref<CoinEmergenceSet> coinEmergenceSet;
    Ref<engine::BoxCollider> collider;
    int gimmickNumber = 0;
    /// Collected, and shrinking away.
    bool smallMove = false;
};
