#pragma once

// The values that decide how the game plays. The shot formulas are fixed, and whether their balls land depends on what
// is here: after any change, run `quillspar-playtest shots` and `quillspar-playtest match`.

#include "engine/Prelude.h"
#include "engine/physics/BoxCollider.h"

#include <array>

namespace scenes::tuning {

// The ball. The shots' forces are divided by its mass: a heavier ball sends the opponents' shots long, and a lighter
// one drops a stop into the net. With more drag a drive falls short.
inline constexpr float BallRadius = 0.02F;
/// Not lighter: at 0.0026 more of the practised player's drop shots off balls that had sunk below the table top behind
/// the end landed (0.98 against 0.96), but the opponents' shots landed more often too, and it won fewer points against
/// the strongest opponents (0.44 against 0.51) and the `Speed` rows (0.91 against 0.94).
inline constexpr float BallMass = 0.0028F;
/// A curve is a short flick met at the top of the bounce or behind the end of the table, where a ball that bounced high
/// is still rising, 1.2 to 1.25 up, 1.6 to 1.75 from the net. At 0.24 the drive that it leaves as fell into the net in
/// one curve in eleven that a person made; with less drag it reaches the net sooner and clears it. A person's share of
/// curves rose from 0.85 to 0.88. Drag is no answer to a cut played as a short pull centred on the ball: the ball
/// must catch the racket while the racket still moves back, and a person's misplacement of the racket shifts that
/// moment the less, the faster the ball closes. Such cuts rose to 0.63 at 0.16 and 0.75 at 0.05, but below 0.2 the
/// practised player's stops and smashes go long, and at 0.05 most stops do. Played as the lesson teaches it, a slow
/// pull begun over the table before the ball bounces, a person lands 0.85 of its cuts at 0.22.
inline constexpr float BallDrag = 0.22F;

/// A drive off a ball above 1.15 goes into the net, so the bounce is kept low. It is not kept lower: at 0.65 a lob came
/// down to a drive, but a stop then stayed so low on the far half that it bounced twice before the opponent came to it,
/// and a person won 0.28 of its points against the strongest opponents (0.19 here) and landed only 0.38 of its cuts
/// (0.85 here).
inline constexpr engine::BoxCollider::Surface TableSurface{.bounce = 0.745F, .friction = 0.015F};
inline constexpr float TableThickness = 0.04F;
/// Lower than a real net, which the flat drives of this game would not clear. The `Lob` and `DropShot` styles send the
/// ball up at about 3.2 m/s; it lands 1.15 from the net (a lob) or 0.55 to 0.8 (a drop shot), rises again to 1.45 and
/// is met on its way up at the end of the table, 1.2 to 1.35 high. A drive from there leaves at 0.6 m/s up and 3.4
/// forward, and at 0.885 it ended in the net: a player who foresaw every flight exactly lost three points in four to
/// those styles, and a person lost 0.31 of its points to `Lob` and 0.42 to `DropShot` (0.21 and 0.33 here). Over 0.84 a
/// drive or a smash from up to about 1.25 passes, and the smash lesson teaches to smash a ball that bounces high.
inline constexpr float NetTop = 0.84F;
/// Soft, so that a ball drops from it, while one that only clips the top can go on.
inline constexpr engine::BoxCollider::Surface NetSurface{.bounce = 0.15F, .friction = 0.2F};
/// With any thickness at all, a ball can come to rest on top of it, and the rally never ends.
inline constexpr float NetThickness = 0;

/// The box in which the player's racket meets the ball. The lob and the drop shot go anywhere across the table, up to
/// 0.9 m/s sideways, and the long swing of a smash carries the racket across towards its aim. Of the balls of those
/// styles that a person missed altogether, three in five passed 0.3 to 0.45 from the racket; 0.35 to either side
/// catches a third of the misses. A deeper box does not help a short pull centred on the ball: at 0.55 deep a person's
/// cuts meet the ball sooner in the pull, but more of them before the pull has begun, and 0.54 of them land against
/// 0.56.
inline constexpr Vec3 PlayerHitBox{0.7F, 1.6F, 0.4F};

/// The height at which the rackets move, and of the plane on which the finger is followed.
inline constexpr float RacketHeight = 0.95F;
/// The height at which the ball waits for its server.
inline constexpr float ServeHeight = 1.12F;

// The opponent. Its trigger starts clear of the waiting ball, and is too deep to step over it between physics steps.
inline constexpr Vec3 OpponentStart{0, RacketHeight, 1.7F};
inline constexpr Vec3 OpponentStance{0, RacketHeight, 1.5F};
inline constexpr Vec3 OpponentTrigger{0.4F, 1.6F, 0.26F};
inline constexpr Vec3 OpponentServe{0, -1.8F, -2.45F};

/// What the lessons' feeds are aimed by, and the opponents of the rally lessons by training level.
inline constexpr Vec3 FeedAim{0, RacketHeight, -1.7F};
inline constexpr std::array RallyLessonRows{0, 6, 20, 50};
/// The feeder's `hitPower`. The ordinary feed bounces low enough for a drive to clear the net from any point of its
/// flight. The stop lesson's leaves time to come in, and lands just over the net.
inline constexpr Vec3 OrdinaryFeed{0, 2.6F, -3.1F};
inline constexpr Vec3 ShortFeed{0, 3.8F, -1.8F};

/// The auto-play serves as the opponent does. Its shots have no down force, so they are softer.
inline constexpr Vec3 AutoPlayServe{0, OpponentServe.y, -OpponentServe.z};
inline constexpr Vec3 AutoPlayHit{0, 2.2F, 2.6F};

// The camera at rest.
inline constexpr Vec3 CameraPosition{0, 2.2F, -3.1F};
inline constexpr float CameraPitch = 30;
inline constexpr float CameraFieldOfView = 70;
/// The share of a move's progress that its ease takes. A moving camera moves the racket under a still finger, and a
/// racket that drifts backwards cuts, so the ease must be over before the fastest ball arrives. A shorter ease, 0.25,
/// changed neither a person's cuts nor its curves.
inline constexpr float CameraEaseShare = 0.45F;

/// Twice the usual divisor, which halves the camera's retreat from a shot and keeps the arriving ball large.
inline constexpr float CameraRetreatDivisor = 4;

} // namespace scenes::tuning
