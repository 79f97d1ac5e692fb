#pragma once

#include "engine/Prelude.h"
#include "match/opponent/AIParameter.h"

#include <string>
#include <vector>

/// The opponent's mind: it chooses the style of a shot by a weighted vote, and aims it. Player 1 is whoever is about to
/// hit, and player 2 the other.
class EnemyAI final : public engine::Component {
public:
    using Style = EnemyMst::EnemyStyle;

    struct Situation {
        /// The hits of this rally, and the hitter's shots since its last smash.
        int rallyCount = 0;
        int smashWaitCount = 0;
        Vec3 player1Position{0};
        Vec3 player2Position{0};
        Vec3 ballPosition{0};
        /// The hitter's speed and base vector, which no table weighs.
        float moveSpeed = 0;
        Vec3 hitPower{0};
    };

    EnemyAI();

    int AIParaCount() const { return aiParaCount; }
    float AimSidePositionLeft() const { return aimSidePositionLeft; }
    float AimSidePositionRight() const { return aimSidePositionRight; }
    bool AimSidechange() const { return aimSideChenge; }

    void SetEnemyNumber(int number) { enemyNumber = number; }
    /// Takes up the row of that number, or the nearest that there is.
    void AIInstance();

    /// Weighs the situation, and then votes.
    Style GetStyle(const Situation& situation);
    /// The vote over the row's own weights and those of the last situation. A coin settles each tie.
    Style AimStyle() const;
    /// The velocity of a shot in that style, from the hitter's base vector.
    Vec3 AimHit(Vec3 hitPower, Vec3 player1Position, Vec3 player2Position, Style style) const;

    /// Chooses a style and aims it.
    Vec3 AIThink(const Situation& situation, Vec3 hitPower, Style& style);
    Vec3 GetResultPower(Vec3 hitPower, Vec3 player1Position, Vec3 player2Position, Style style) const;

    /// The x from which to serve.
    float ServeMovePosX(Vec3 player2Position) const;

    // For the developer's drop-downs.

    static std::string LevelText(int rowNumber);
    static std::string AimText(int rowNumber);
    /// "level:style" for every row.
    static std::vector<std::string> RowTexts();

    /// The present row; null before the first `AIInstance`.
    const EnemyMst* enemyMst = nullptr;

    /// Half the width of the centre zone, and of the table.
    float sidePosition = 0.3F;
    float sideOutPosition = 0.65F;
    /// The depths beyond which a racket stands back, and in the middle.
    float backLPosition = 1.7F;
    float middlePositio = 1.5F;
    /// A ball is high from here up.
    float ballHeight = 1.1F;
    /// How far to either side it aims.
    float aimSidePositionLeft = 0.65F;
    float aimSidePositionRight = 0.65F;
    bool aimSideChenge = false;

private:
    void AddWeights(const AIParameter::Table& table);
    void WeighRally(const Situation& situation);
    void WeighPositions(const Situation& situation);
    float TargetX(Style style, float player2X) const;

    int enemyNumber = 0;
    int aiParaCount;
    /// What the last situation added to each style.
    AIParameter::Weights aimPoint{};
};
