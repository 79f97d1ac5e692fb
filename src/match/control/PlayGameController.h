#pragma once

#include "match/control/GameControllerBase.h"

#include <string>
#include <vector>

class BallBase;
class BoosterPanel;
class CoinEmergenceSet;
class ContinueDialog;
class EnemyRacket;
class OperationMonitor;
class PointManager;
class ResultDialog;
class ScoreArrivalDialog;
class ScoreManager;

namespace engine {
class MeshRenderer;
} // namespace engine

/// Runs one match, from the start dialog to the result: it settles each point, changes the server, moves the opponent
/// up the ladder and handles pause, retry and quit.
class PlayGameController final : public GameControllerBase {
public:
    struct View {
        Ref<PlayerRacket> player;
        /// May be absent.
        Ref<EnemyRacket> enemy;
        Ref<BallBase> ball;
        Ref<CameraMove> mainCamera;
        Ref<OperationMonitor> operationMonitor;
        Ref<PointManager> pointManager;
        Ref<ScoreManager> scoreManager;
        Ref<CoinEmergenceSet> coinEmergenceSet;
        Ref<DialogOpenClose> startPlayDialog;
        Ref<DialogOpenClose> PauseDialog;
        Ref<ScoreArrivalDialog> scoreArrivalDialog;
        Ref<ContinueDialog> continueDialog;
        Ref<ResultDialog> resultDialog;
        Ref<BoosterPanel> boosterPanel;
        Node playerServeUI;
        Node enemyServeUI;
        Ref<engine::MeshRenderer> tableBoardRenderer;
        std::vector<std::string> tableTextures;
    };

    static constexpr int WinSetPoint = 11;
    static constexpr int SetCount = 3;
    static constexpr int GimmickNumber = 0;

    /// The ball and the rackets refer to the controller, so it is made first and connected afterwards.
    void Connect(View sceneView);

    /// Keeps the boosters and changes to a new match.
    static void StartGame(bool life, bool serve, bool coin);

    /// Always the player under the serve booster.
    bool serverIsPlayer() const { return *boosterServe || playerServes; }

    /// Shows the call, settles the point unless it is a let, and sets up the next rally.
    Task<> RallyEnd(bool let, Action JudgeAnim);
    /// Gives the point to its holder, and prepares the next one or ends the match.
    Task<> GameReset();

    void PauseButton();
    void ForcedPauseButton();
    /// The pause menu's ways out, which report the match as abandoned.
    void ClickRetry();
    void ClickQuit();
    /// The result dialog's ways out.
    void Retry();
    void Quit();
    void TouchIsGrip() override;
    void DialogCloseNextCheck(Ref<DialogOpenClose> dialog);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    inline static RunLocal<bool> boosterLife;
    inline static RunLocal<bool> boosterServe;
    inline static RunLocal<bool> boosterCoin;
    inline static RunLocal<int> TableColorNumber;

    /// Who gets the point if the rally ends now. The ball turns it over at each valid landing.
    bool pointIsPlayer = false;
    /// The set match's continue prompts so far, and its notice of a newly opened racket.
    int continueCheck = 0;
    Node racketOpenDialog;

private:
    /// As the history record has it.
    enum class Ending { Finished, Retried, Quitted };

    void Initialize();
    void SetTableColor();
    Task<> OpenMatch();
    void StartSet();
    Routine ServeChengeUI(bool isPlayer);
    /// False when the player gives up.
    Task<bool> OfferContinue();
    void PrepareNextPoint(bool playerWon);
    void EnemyLevelUp();
    void RollTableCoin();
    void Result();
    void ShowResult();
    void SendHistory(Ending result) const;
    void AbandonForRetry();
    void PrepareRestart();
    void CheckBackKey();

    View view;
    bool playerServes = true;
    float playTime = 0;
    float judgeAnimTime = 2.5F;
    float serveChengeAnimTime = 3.5F;
    int coinEmergencePercent = 0;
};
