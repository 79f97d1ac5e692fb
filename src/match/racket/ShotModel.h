#pragma once

#include "engine/Prelude.h"

/// The kind of a player's shot. A serve counts as a smash, and a cut as a drive.
enum class HitNumber { Smash, Drive, DropShot, Stop };

/// Turns a swing into a shot. Everything here is as seen from the near half, so +z is towards the net.
struct ShotModel {
    /// The moment of contact.
    struct Stroke {
        /// x is the swing's sideways part and z its speed, whichever way it went.
        Vec3 swing{0};
        Vec3 ballPosition{0};
        /// The sideways error of a tired racket.
        float scatter = 0;
        float power = 0;
        float powerRank = 1;
    };

    struct Shot {
        HitNumber kind = HitNumber::Smash;
        Vec3 velocity{0};
        float downForce = 0;
        float cutForce = 0;
    };

    /// The swing's speed chooses between a touch shot, a drive and a smash.
    Shot Rally(const Stroke& stroke) const;
    /// Struck downwards, so that it bounces on the server's half.
    Shot Serve(const Stroke& stroke, bool tossed) const;

    /// A backward swing is played as this slow forward one.
    static Vec3 CutSwing(Vec3 swing, float ballX);
    /// The kick of a cut at its landing: to the side for a slanted pull, else back towards the hitter.
    static Vec3 CutKick(float hitAngle, float spin, bool isServe);

    Vec3 servePower{0, -3, 2};
    Vec3 hitPower{0, 3.5F, 2};
    Vec3 normalHitPower{0, 1.4F, 3};

    /// A touch shot is a drop shot beyond this depth, and a stop within it.
    float dropShotChengePos = -1.7F;
    /// The depths and heights for which the base vectors need no correction.
    float defaltZPosition = 1.5F;
    float defalsYPosition = 1.1F;
    float smashdefalsZPosition = 1.2F;
    float smashdefalsYPosition = 1.0F;
    /// How far beyond the net a smash, a drive or drop shot, and a stop are aimed.
    float depthPosition = 1.5F;
    float middlePosition = 1.7F;
    float shortPosition = 0.2F;

    // Divisors of the down force.

    int powerMathf = 400;
    int smashMathf = 500;
    int serveTossAddMathf = 100;
    int serveAddMathf = 150;
    int middleShotMathf = 1500;
    int depthShotMathf = 325;

private:
    Shot DropShot(const Stroke& stroke) const;
    Shot Stop(const Stroke& stroke) const;
    Shot Drive(const Stroke& stroke) const;
    Shot Smash(const Stroke& stroke) const;
    float LowBallDownForce(float height) const;
};
