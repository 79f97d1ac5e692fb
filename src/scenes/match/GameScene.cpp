/*
 * Puts the match together from parts that other builders make. The controller comes first, because
 * the court, the pause button and some of the dialogs need it; Screen comes before what stands on
 * its content and dialogs. What the builders give back is gathered in one Connect call at the end,
 * which hands the controller the parts it plays with.
 */
#include "scenes/match/GameScene.h"

#include "match/ball/BallMove.h"
#include "match/control/PlayGameController.h"
#include "match/racket/RacketPlay.h"
#include "match/stats/OperationMonitor.h"
#include "match/stats/PointManager.h"
#include "scenes/booster/BoosterDialogs.h"
#include "scenes/court/Court.h"
#include "scenes/kit/Screen.h"
#include "scenes/match/Banners.h"
#include "scenes/match/Hud.h"
#include "scenes/match/MatchDialogs.h"
#include "scenes/match/Result.h"
#include "scenes/match/TableCoins.h"
#include "scenes/models/Table.h"
#include "scenes/rackets/RacketDialogs.h"
#include "scenes/shop/CoinShop.h"

namespace scenes {

void BuildGameScene(Node scene) {
    const Node rules = scene.AddChild("GameController");
    const auto controller = rules.Add<PlayGameController>();
    const auto monitor = rules.Add<OperationMonitor>();

    const widgets::ScreenParts screen = widgets::Screen(scene);
    // Ahead of the court, which takes the judge.
    const Ref<Judge> judge = BuildJudge(screen.content);
    const MatchCourt court = BuildMatchCourt(scene, controller, judge, monitor);
    const auto pointManager = rules.Add<PointManager>({.gameController = controller});
    pointManager->judge = judge;
    const ServeBanners serveBanners = BuildServeBanners(screen.content);
    BuildEnemyStatus(screen.dialogs);
    controller->racketOpenDialog = BuildRacketOpenDialog(screen.dialogs);
    BuildCoinShop(scene);

    // C++ evaluates the initialisers in braces from top to bottom, so the HUD, the coins and the
    // dialogs are built in the order of these fields. Moving a field changes the order in which
    // its nodes join their parents.
    controller->Connect({
        .player = court.player,
        .enemy = court.enemy,
        .ball = court.ball,
        .mainCamera = court.camera,
        .operationMonitor = monitor,
        .pointManager = pointManager,
        .scoreManager = BuildHud(screen.content, Bind(controller, &PlayGameController::ForcedPauseButton)),
        .coinEmergenceSet = BuildTableCoins(scene),
        .startPlayDialog = BuildStartDialog(screen.dialogs, controller),
        .PauseDialog = BuildPauseDialog(screen.dialogs, controller),
        .scoreArrivalDialog = BuildScoreArrivalDialog(screen.dialogs),
        .continueDialog = BuildContinueDialog(screen.dialogs),
        .resultDialog = BuildResultDialog(screen.dialogs),
        .boosterPanel = BuildBoosterPanel(scene, screen.dialogs),
        .playerServeUI = serveBanners.player,
        .enemyServeUI = serveBanners.enemy,
        .tableBoardRenderer = court.tableBoard,
        .tableTextures = models::TableTextures(),
    });
}

} // namespace scenes
