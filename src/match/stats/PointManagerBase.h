#pragma once

#include "engine/Prelude.h"

#include <vector>

class GameControllerBase;
class Judge;

/// The settings and the score sheet of a match played in sets.
class PointManagerBase : public engine::Component {
public:
    int SetCount() const { return setCount; }
    void SetSetCount(int count) { setCount = count; }
    int WinSetPoint() const { return winSetPoint; }
    void SetWinSetPoint(int points) { winSetPoint = points; }
    bool Deuce() const { return deuce; }
    void SetDeuce(bool isDeuce) { deuce = isDeuce; }
    int PlayerScore() const { return playerScore; }
    void SetPlayerLife(int life) { playerLife = life; }

    /// For each finished set, whether the player won it and both sides' points.
    std::vector<bool> setCountList;
    std::vector<int> playerPointList;
    std::vector<int> enemyPointList;
    int enemyScore = 0;
    bool setEnd = false;
    bool winPlayer1 = false;
    Ref<Judge> judge;

protected:
    Ref<GameControllerBase> gameControllerBase;
    int setCount = 0;
    int winSetPoint = 11;
    bool deuce = false;
    int playerScore = 0;
    int playerLife = 0;
};
