/*
 * Keeps a disc on the line from the camera to the drawn ball, and shows it while a live ball is
 * near the player's racket.
 */
#include "scenes/court/BallGlimpse.h"

#include "engine/render/RenderOffset.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ball/BallBase.h"
#include "scenes/models/Table.h"

namespace scenes::court {

void BallGlimpse::OnLateFrame() {
    constexpr float ShareOfTheWay = 0.2F;

    const BallBase& ball = *view_.ball;
    const Vec3 position = engine::RenderOffset::DrawnPosition(view_.ballModel);
    // Anywhere else it would show through the net or the table too.
    const bool nearRacket = position.z < 0 && position.y > models::TableTop;
    view_.disc->SetEnabled(ball.IsLive() && (ball.play || ball.serveThrow) && nearRacket);

    const Node node = GetNode();
    // At a fifth of the distance and a fifth of the size, the disc looks as large as the ball. The
    // two shares must stay equal.
    node.SetPosition(engine::Lerp(view_.camera.Position(), position, ShareOfTheWay));
    node.SetRotation(view_.camera.Rotation());
    node.SetLocalScale(Vec3(ShareOfTheWay));
}

} // namespace scenes::court
