#pragma once

#include "match/master/EnemyMst.h"
#include "match/racket/RacketBase.h"
#include "match/racket/ShotModel.h"

#include <array>
#include <cstdint>
#include <optional>

class CameraMove;
class EnemyAI;
class EnemyRacket;

/// The human player's racket. It follows the finger over the near half, measures the swing over the last five frames
/// and, when it touches the ball, plays the shot that `ShotModel` makes of that swing. Each scene's variant chooses
/// which of these steps run, and when.
class PlayerRacket : public RacketBase {
public:
    using RacketBase::RacketBase;

    Vec3 NowRacketPosition() const { return racketPosition; }
    HitNumber GetHitNumber() const { return hitNumber; }

    /// Prepares the next rally.
    virtual void StartSet();
    /// Puts the racket somewhere, without that counting as a swing.
    void PlaceAt(Vec3 position);
    /// A developer's button for `cameraBuckChenge`.
    static void CameraBuck();
    /// Tells the auto-play of the opponent's shot: how the ball has moved since, and from where.
    void AIMoveCheck(Vec3 movePos, Vec3 hitPos);

    void OnStart() override;
    /// The model's motion, which every variant's frame includes.
    void OnFrame() override;

    /// After a hit the camera only turns back, and stays where it is.
    inline static RunLocal<bool> cameraBuckChenge;

    /// May be absent.
    Ref<EnemyRacket> enemy;
    Ref<CameraMove> mainCamea;
    /// The layers that the finger's ray meets.
    std::uint32_t layerMask = 0;
    bool isPlayer1 = true;

    /// From a frame's movement to the swing.
    float mathfPower = 4.5F;
    /// From the swing to the ball's visible spin.
    float mathRotate = 10;
    /// How long the hit box stays lengthened after a forward swing.
    float lagTime = 0.2F;
    ShotModel shotModel;

    HitNumber hitNumber = HitNumber::Smash;
    /// The last shot was a cut.
    bool cutCheck = false;

    // The developer's auto-play.

    /// The racket plays by itself.
    bool playerAI = false;
    Ref<EnemyAI> ai;
    Vec3 aiServePower{0, -3, 2};
    Vec3 aiHitPower{0, 2, 2};

protected:
    void Initialize();
    /// Takes the ranks of the selected racket.
    void RacketParaSet();

    /// Follows the finger.
    void MoveCheck();
    /// Measures the swing, and fits the hit box to it.
    void PowerCalculation();
    void ForgetSwing();
    /// Bends the ball while the finger slides off sideways after the hit.
    void CurveCalculation();
    /// Plays a rally shot when `serve` tells that the rally has been served, else the serve. `action` runs just before
    /// the ball is struck, and under `playerAI` it is what sets `resultPower`. False when there was no shot.
    bool PlayerRacketHit(bool serve, const Action& action, bool playerAI);
    /// Tells the opponent of the last shot, once the ball has moved.
    void HitMoveCheck();
    void CameraReset() const;

    /// Takes the auto-play's habits from an opponent's row.
    void AISet(int rowNumber);
    void AIStartSet();
    void AIMove(bool isServer);
    void AIHit();

    /// The auto-play's row and switch, as last chosen.
    inline static RunLocal<int> aiNumberCheck;
    inline static RunLocal<bool> aiCheck;

    int playerRacketId = 0;
    Vec3 racketPosition{0};
    Vec3 oldPosition{0};
    /// The swing: x is its sideways part, and z its speed.
    Vec3 addPower{0};

    int aiNumber = 0;
    EnemyMst::EnemyStyle aiStyle = EnemyMst::EnemyStyle::CenterAim;
    /// The racket has got into place for its serve.
    bool servePosCheck = false;

private:
    static constexpr int SwingFrames = 5;

    std::optional<Vec3> FingerPosition() const;
    void VerticalRotation() const;
    void FitHitBox(bool swingWasBroken);
    void LengthenHitBox(bool lengthen);

    /// Tells a cut from other swings, and starts the count of the shot.
    void BeginShot(bool serve);
    ShotModel::Shot ChooseShot(bool serve) const;
    void PlayShot(const ShotModel::Shot& shot, bool smash);
    static float GetCurveAgnle(Vec3 start, Vec3 end) { return GetAgnle(start, end); }
    /// 1 on the near half and -1 on the far one.
    float Forward() const { return isPlayer1 ? 1 : -1; }

    /// The movement of the last frames, newest first, and the one that counts as the swing.
    std::array<Vec3, SwingFrames> racketPosSave{};
    Vec3 difference{0};

    Vec3 defaultCenterPosition{0};
    Vec3 defaultCollidePosition{0};
    /// The hit box is lengthened, and until when, once that is known.
    bool collideSizeChenge = false;
    std::optional<double> collideResetTime;

    bool isCurve = false;
    /// The racket's direction at the hit, and from the hit to where it is now.
    float hitAngle = 0;
    float curveAngle = 0;
    Vec3 curveCheckStartPosition{0};

    float distanceGiveUp = 0;
    int curvePercent = 0;
    bool moveGive = false;
    float moveToPosX = 0;
    Vec3 moveFromPos{0};
    float moveTime = 0;
    float moveSpeed = 1;
};
