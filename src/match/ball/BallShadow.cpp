/*
 * Each frame it projects the ball's drawn position onto the height where the shadow started, and
 * takes size and colour from the ball's height above that.
 */
#include "match/ball/BallShadow.h"

#include "engine/render/RenderOffset.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ball/BallBase.h"

BallShadow::BallShadow(View view) : view(view) {}

void BallShadow::OnStart() {
    startPosition = GetNode().Position();
}

void BallShadow::OnFrame() {
    constexpr float FarthestSize = 0.05F;

    const Vec3 ball = engine::RenderOffset::DrawnPosition(view.ball->GetNode());
    const float height = ball.y - startPosition.y;
    // With a startSize of 0.5, a ball 0.2 up gives 0.3. From 0.5 up FarthestSize is used, and a
    // ball below the shadow gets startSize.
    const float size = startSize - height;
    GetNode().SetPosition({ball.x, startPosition.y, ball.z});
    GetNode().SetLocalScale(Vec3(size <= 0 ? FarthestSize : std::min(size, startSize)));

    const bool overTable = std::abs(ball.x) <= sidePosition && std::abs(ball.z) <= lengthPosition && height > 0;
    view.sprite->color = overTable ? inColor : outColor;
}
