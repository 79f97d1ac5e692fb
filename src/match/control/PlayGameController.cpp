/*
 * Drives a match as a loop of rallies. `StartGame` leaves the boosters in static flags, which the
 * next scene's `OnStart` reads; `OpenMatch` then waits for the start dialog and opens play. When a
 * rally is over, `RallyEnd` shows the call, has `GameReset` settle the point, offer a continue and
 * prepare the next server, and starts the next rally. `pointIsPlayer` ties this together: the
 * point goes to whoever holds it at that moment. If the player declines to continue, the result
 * follows an ad break, and the record of the match is sent as the result opens.
 */
#include "match/control/PlayGameController.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/dialog/BackKey.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/scene/SceneChange.h"
#include "foundation/sound/SoundManager.h"
#include "match/ball/BallBase.h"
#include "match/camera/CameraMove.h"
#include "match/coin/CoinEmergenceSet.h"
#include "match/coin/CoinHit.h"
#include "match/control/AdBreak.h"
#include "match/dialog/ContinueDialog.h"
#include "match/dialog/ResultDialog.h"
#include "match/dialog/ScoreArrivalDialog.h"
#include "match/master/MstData.h"
#include "match/opponent/EnemyRacket.h"
#include "match/racket/PlayerRacket.h"
#include "match/score/GameConfig.h"
#include "match/score/ScoreManager.h"
#include "match/stats/OperationMonitor.h"
#include "match/stats/PointManager.h"
#include "menus/booster/BoosterPanel.h"
#include "menus/lottery/GachaManager.h"
#include "menus/startup/MainManager.h"
#include "server/Url.h"
#include "server/api/HistoryController.h"
#include "services/device/Device.h"

namespace {

/// From the start dialog's going to the first server's banner.
constexpr float OpeningDelay = 0.5F;

} // namespace

void PlayGameController::Connect(View sceneView) {
    view = std::move(sceneView);
    player = view.player;
    mainCamera = view.mainCamera;
    PauseDialog = view.PauseDialog;
}

void PlayGameController::StartGame(bool life, bool serve, bool coin) {
    *boosterLife = life;
    *boosterServe = serve;
    *boosterCoin = coin;
    SceneChange::FadeCanvasGroup(SceneName::Game);
}

// Opening

void PlayGameController::OnCreate() {
    *Training = false;
    // The wait before the glide: 3.5 - 0.5 = 3 seconds, so that wait and glide together fill the
    // 3.5 seconds of the first serve banner.
    addInterval = std::max(0.0F, serveChengeAnimTime - serveIntervalTime);
}

void PlayGameController::OnStart() {
    MainManager::LogScreen("Game");
    Data::SetTotalPlayCount(engine::SaturatingAdd(Data::TotalPlayCount(), 1));
    Kitebase::Sound::SoundManager::PlayBgm(SoundName::Bgm::BGM_GameNormal);
    Initialize();
    OpenMatch().Detach();
}

void PlayGameController::Initialize() {
    view.scoreManager->Initialize(GameConfig::DefaultLife + (*boosterLife ? 1 : 0));
    coinEmergencePercent =
        engine::SaturatingAdd(ServerSave::CoinEmergencePercent(), *boosterCoin ? GameConfig::CoinPercentUP : 0);
    *EnemyRacket::setNumber = 0;
    view.pointManager->SetSetCount(SetCount);
    view.pointManager->SetWinSetPoint(WinSetPoint);
    playerServes = !engine::Random::Coin();
    SetTableColor();
    // The base clears `pause`, so it has to run before the lines below, which hold play back until
    // `OpenMatch` releases it.
    GameControllerBase::OnStart();
    // The receiver holds the point at first, so a serve that never lands validly costs the server.
    pointIsPlayer = !serverIsPlayer();
    pause = true;
    serveInterval = true;
}

void PlayGameController::SetTableColor() {
    const int number = *TableColorNumber;
    // A number outside the list falls back to the first texture, so the list must not be empty.
    const bool isListed = number >= 0 && number < std::ssize(view.tableTextures);
    view.tableBoardRenderer->material.texture = view.tableTextures.at(isListed ? number : 0);
}

Task<> PlayGameController::OpenMatch() {
    view.startPlayDialog->Open();
    co_await engine::WaitUntil([this] { return !view.startPlayDialog->GetNode().IsActive(); });
    co_await engine::Wait(OpeningDelay);
    // The delay may end in the very frame in which the player pauses, and play begins only once that menu is closed.
    if (PauseDialog->GetNode().IsActive()) {
        co_await engine::WaitUntil([this] { return !PauseDialog->GetNode().IsActive(); });
    }
    pause = false;
    StartSet();
    // This routine and the next start in the same frame and last 3.5 seconds each, so the gate
    // opens as the banner goes.
    StartRoutine(ServeChengeUI(serverIsPlayer()));
    StartRoutine(ServeInterval(serveChengeAnimTime));
}

// From one rally to the next

void PlayGameController::StartSet() {
    player->StartSet();
    if (view.enemy) {
        view.enemy->StartSet();
    }
    view.ball->StartSet();
}

Routine PlayGameController::ServeChengeUI(bool isPlayer) {
    const Node banner = isPlayer ? view.playerServeUI : view.enemyServeUI;
    banner.SetActive(true);
    co_await engine::Wait(serveChengeAnimTime);
    banner.SetActive(false);
}

Task<> PlayGameController::RallyEnd(bool let, Action JudgeAnim) {
    engine::Invoke(JudgeAnim);
    co_await engine::Wait(judgeAnimTime);
    if (let) {
        // A let replays the point: server and score stay, and with `addInterval` at 0 the gate
        // opens after 0.5 seconds.
        serveInterval = true;
        addInterval = 0;
        StartServeGate();
    } else {
        co_await GameReset();
    }
    StartSet();
}

Task<> PlayGameController::GameReset() {
    // Copied once, so that the whole settlement speaks of the same winner, whatever happens to
    // `pointIsPlayer` during the waits.
    const bool playerWon = pointIsPlayer;
    // Closed before the first wait, so that nobody can serve while the score is settled or a
    // dialog is up.
    serveInterval = true;
    addInterval = 0;
    view.operationMonitor->ResetAction(playerWon);
    // The serve changes after every settled point. Under the serve booster `serverIsPlayer` stays
    // true whatever is stored here.
    playerServes = !serverIsPlayer();

    const bool outOfLives = co_await view.scoreManager->SetScore(playerWon);
    if (outOfLives) {
        const bool continued = co_await OfferContinue();
        if (!continued) {
            Result();
            view.operationMonitor->BattleEnd();
            co_return;
        }
        view.scoreManager->SetContinue();
    } else {
        co_await view.scoreArrivalDialog->CheckOpen(playerWon, view.scoreManager->score);
    }
    PrepareNextPoint(playerWon);
}

Task<bool> PlayGameController::OfferContinue() {
    // Shared with the dialog's callback, which may outlive this coroutine. Giving up goes through
    // `gameEnd` instead, which also stops the rackets and the play time.
    const auto continued = std::make_shared<bool>(false);
    view.continueDialog->Open([continued] { *continued = true; }, [] { *gameEnd = true; });
    co_await engine::WaitUntil([&continued] { return *continued || *gameEnd; });
    co_return !*gameEnd;
}

void PlayGameController::PrepareNextPoint(bool playerWon) {
    StartRoutine(ServeChengeUI(serverIsPlayer()));
    // 0 from `GameReset` plus 3.5 makes 3.5, so the gate opens after 4 seconds: the banner, then
    // the glide. The sum has to be made before `StartServeGate` reads it.
    addInterval += serveChengeAnimTime;
    if (playerWon && view.enemy) {
        EnemyLevelUp();
    }
    pointIsPlayer = !serverIsPlayer();
    serve = false;
    player->StaminaRecovery();
    if (view.enemy) {
        view.enemy->StaminaRecovery();
    }
    mainCamera->MoveReset(0);
    StartServeGate();
    // A coin still on the table bars a new one; `coinObje` is the node that `RollTableCoin`
    // stores.
    if (playerWon && !view.coinEmergenceSet->coinObje) {
        RollTableCoin();
    }
}

void PlayGameController::EnemyLevelUp() {
    // Past the last opponent the ladder does not end but resumes at row `LoopEnemyLevel - 1`.
    const int next = view.enemy->aiNumber + 1;
    view.enemy->aiNumber = next < MstData::EnemyCount ? next : GameConfig::LoopEnemyLevel - 1;
    view.enemy->Initialize();
}

void PlayGameController::RollTableCoin() {
    // At 100 percent or more the coin is certain, since no roll is higher.
    if (coinEmergencePercent < engine::Random::Range(0, 100)) {
        return;
    }
    const Ref<CoinEmergenceSet> coins = view.coinEmergenceSet;
    const Ref<CoinHit> coin = engine::Copy(coins->CoinHit(), coins->GetNode());
    coin->CoinSet(view.ball, coins, GimmickNumber, false);
    coins->coinObje = coin->GetNode();
}

// The end

void PlayGameController::Result() {
    AdBreak::Play(AdBreak::Occasion::Result, Bind(this, &PlayGameController::ShowResult));
}

void PlayGameController::ShowResult() {
    view.resultDialog->Open(view.scoreManager->score, view.coinEmergenceSet->CoinGetCount(),
                            Bind(this, &PlayGameController::Quit), Bind(this, &PlayGameController::Retry));
    // Sent as the result opens, so the dialog's own `Quit` and `Retry` send nothing more.
    SendHistory(Ending::Finished);
}

void PlayGameController::SendHistory(Ending result) const {
    HistoryController(Url::Main())
        .FinishGame(Data::GenerateId(), Data::UseRacket(), static_cast<int>(result), view.scoreManager->score,
                    view.continueDialog->continueCount, *boosterLife ? 1 : 0, *boosterServe ? 1 : 0,
                    *boosterCoin ? 1 : 0, engine::Truncate(playTime), Data::TotalPlayCount(),
                    engine::Use<services::Device>().AppVersion())
        .Detach();
}

void PlayGameController::ClickRetry() {
    view.boosterPanel->Open(Bind(this, &PlayGameController::AbandonForRetry));
}

void PlayGameController::Retry() {
    view.boosterPanel->Open(Bind(this, &PlayGameController::PrepareRestart));
}

// Runs as the booster panel's action, so that opening the panel alone reports nothing.
// `PrepareRestart` sets `leaving`, and with it a repeated call sends no second record.
void PlayGameController::AbandonForRetry() {
    if (!leaving) {
        SendHistory(Ending::Retried);
        PrepareRestart();
    }
}

void PlayGameController::PrepareRestart() {
    PrepareToLeave();
    SoundMuteRelease();
}

void PlayGameController::ClickQuit() {
    if (!leaving) {
        Quit();
        SendHistory(Ending::Quitted);
    }
}

void PlayGameController::Quit() {
    TitleButton();
    SoundMuteRelease();
}

// Pause and other controls

void PlayGameController::OnFrame() {
    if (!*gameEnd) {
        playTime += Time::Delta();
    }
    CheckBackKey();
}

void PlayGameController::CheckBackKey() {
    if (!BackKey::Pressed() || GachaManager::IsPlay()) {
        return;
    }
    // A dialog that lies over the pause menu takes the key for itself, and the match stays paused.
    const bool noDialogWasOpen = DialogOpenClose::CloseDialog();
    // `CloseDialog` may have just begun to close the pause menu itself; then `PauseButton` goes on
    // to `PauseOff`, which restarts the clock once the menu is gone. With no dialog open, the key
    // toggles the pause.
    if (noDialogWasOpen || PauseDialog->IsClosing()) {
        PauseButton();
    }
}

void PlayGameController::PauseButton() {
    view.ball->doubleTap = 0;
    if (pause) {
        PauseOff().Detach();
    } else {
        PauseOn();
    }
}

// Unlike `PauseButton`, this never resumes: a call while paused leaves the game paused.
void PlayGameController::ForcedPauseButton() {
    view.ball->doubleTap = 0;
    PauseOn();
}

void PlayGameController::TouchIsGrip() {
    GameControllerBase::TouchIsGrip();
    player->RacketTouchGripSet();
}

void PlayGameController::DialogCloseNextCheck(Ref<DialogOpenClose> dialog) {
    dialog->Close();
}
