/*
 * Holds actions on a match's points and sets: choosing the number of sets, jumping to a match
 * point, offering a continue and opening a new racket. Results go to the shared game controller,
 * whose pause and pointIsPlayer are written here.
 */
#include "match/stats/PointManager.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "match/control/PlayGameController.h"
#include "match/master/MstData.h"

PointManager::PointManager(View view) : view(view) {}

void PointManager::OnStart() {
    playerLife = 2;
    gameControllerBase = view.gameController;
}

void PointManager::SetCountChenge() {
    // A missing field, text that is not a number, and zero or less all leave setCount as it was.
    const int count = view.setCountInputField ? engine::ParseInt(view.setCountInputField->GetText()).value_or(0) : 0;
    if (count > 0) {
        setCount = count;
    }
}

void PointManager::Win() {
    PlayMatchPoint(true);
}

void PointManager::Lose() {
    PlayMatchPoint(false);
}

void PointManager::PlayMatchPoint(bool playerWins) {
    playerScore = playerWins ? winSetPoint - 1 : 0;
    enemyScore = playerWins ? 0 : winSetPoint - 1;
    if (setCount > 1) {
        // One set short of a majority: with setCount 5, two sets are entered for one side, and the
        // current set stands one point from its end. A single-set match needs no past sets.
        const int setsPlayed = setCount / 2;
        setCountList.assign(setsPlayed, playerWins);
        playerPointList.assign(setsPlayed, playerWins ? winSetPoint : 0);
        enemyPointList.assign(setsPlayed, playerWins ? 0 : winSetPoint);
    }
    view.gameController->pointIsPlayer = playerWins;
    // The scores and pointIsPlayer are in place before the reset starts. It is detached, so this
    // method does not wait for it to finish.
    view.gameController->GameReset().Detach();
}

void PointManager::ContinueCheck() {
    ++view.gameController->continueCheck;
    if (view.continueDialog) {
        view.continueDialog.SetActive(true);
        view.needCoinText->SetText(engine::Format("× {0}", ServerSave::ContinueCost()));
    }
    // Pauses the match even in a scene without the dialog.
    view.gameController->pause = true;
}

void PointManager::RacketOpen(int checkNumber, std::span<const int> thresholds) {
    const RacketModelData* next = nullptr;
    std::size_t owned = 0;
    for (const RacketModelData& racket : MstData::RacketMsts()) {
        // Lottery rackets neither count as owned nor can be opened here.
        if (racket.getType == RacketModelData::WonInLottery) {
            continue;
        }
        if (Data::GetRacketData(racket.racketID) != 0) {
            ++owned;
        } else if (next == nullptr) {
            next = &racket;
        }
    }
    // The number already owned picks the threshold, so the size must be tested before indexing.
    // With thresholds 10 and 30 and one racket owned, 30 opens the next and 29 does not. Each call
    // opens at most one, the first in list order not yet owned.
    if (next == nullptr || owned >= thresholds.size() || checkNumber < thresholds[owned]) {
        return;
    }
    Data::SetRacketData(next->racketID, 1);
    Log::Info("ラケット開放!!!!");
    if (const Node notice = view.gameController->racketOpenDialog) {
        notice.SetActive(true);
    }
}
