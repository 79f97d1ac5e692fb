#pragma once

#include "engine/Prelude.h"

#include <vector>

/// Watches the rallies of a match and adds to the player's lifetime statistics.
class OperationMonitor final : public engine::Component {
public:
    /// The values of `spinNumber`.
    static constexpr int NoShot = -1;
    static constexpr int Drive = 0;
    static constexpr int CurveLeft = 1;
    static constexpr int CurveRight = 2;
    static constexpr int Cut = 3;

    /// A new shot of the player, which is a drive until it is changed.
    void SpinCheckSet();
    /// Changes the kind of the shot in flight, unless it is a cut.
    void SpinChenge(int kind);
    /// Counts the player's last shot, once.
    void SpinCheck();

    /// Remembers where the player's shot began.
    void CrossHit(float x);
    /// Counts that shot, once, if the ball is now across the centre line.
    void CrossCheck(float x);
    void OutCheck(bool noHit);

    void ServeAdd();
    void EnemyServeCheck();
    void ServeReturnAdd();
    /// The opponent has played the ball.
    void NonAce();
    void ServiceAceAdd();
    void ReturnAceAdd();

    void RallyAdd();
    /// After each rally that scores.
    void ResetAction(bool pointIsPlayer);
    /// Stores the mean rally length of the match.
    void BattleEnd();

    /// The kind of the player's last shot, until it is counted.
    int spinNumber = NoShot;
    /// Both rackets' hits in this rally.
    int rallyCount = 0;
    float hitPosX = 0;
    /// The player's last shot has been judged for cross-court.
    bool crossCheck = true;
    /// The player served, and the opponent has not touched the ball since.
    bool serviceAceCheck = false;
    /// The opponent served, and has not played a ball since.
    bool returnAceCheck = false;

private:
    std::vector<int> rallyAverageList;
};
