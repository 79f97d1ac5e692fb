#pragma once

#include "engine/Prelude.h"
#include "foundation/debug/DeveloperSwitch.h"

class CameraMove;
class DialogOpenClose;
class PlayerRacket;

/// What the match and the training have in common: the pause, the serve gate and the flags that the ball and the
/// rackets share.
class GameControllerBase : public engine::Component {
public:
    static constexpr bool IsDebug = DeveloperSwitch;

    bool Pause() const { return pause; }
    bool PlayerShot() const { return playerShot; }
    bool Serve() const { return serve; }
    float GetAddInterval() const { return addInterval; }

    /// Opens the serve gate after so many scaled seconds.
    Routine ServeInterval(float seconds);

    void PauseOn();
    /// Play goes on once the pause menu has closed.
    Task<> PauseOff();
    /// Sets the mutes back to what the player chose.
    static void SoundMuteRelease();

    void TitleButton();
    virtual void TouchIsGrip();

    void OnStart() override;

    /// The present scene is the training.
    inline static RunLocal<bool> Training;
    /// The match is over: the rackets stop, and so does the play time.
    inline static RunLocal<bool> gameEnd;
    inline static RunLocal<bool> RacketTouchGrip;
    inline static RunLocal<bool> firstChenge;
    inline static RunLocal<bool> LevelSelectGame;

    /// Paused, or waiting for a dialog before play. The rackets do nothing meanwhile.
    bool pause = false;
    /// The player's racket made the last shot.
    bool playerShot = false;
    /// The serve gate: nobody may serve while it is set. The ball sets it at each rally start.
    bool serveInterval = false;
    /// The rally has been served.
    bool serve = false;
    /// The least time that the gate stays closed, in which the ball glides to its server.
    float serveIntervalTime = 0.5F;
    /// The wait before that glide.
    float addInterval = 0;

protected:
    /// Opens the gate once the glide and the wait before it are over.
    void StartServeGate();
    /// Lets time run again, with the gate closed, so that a scene change can play.
    void PrepareToLeave();

    Ref<PlayerRacket> player;
    Ref<CameraMove> mainCamera;
    Ref<DialogOpenClose> PauseDialog;
    /// Opens the gate when its time is up.
    engine::RoutineHandle serveGate;
    /// The scene is on its way out.
    bool leaving = false;
};
