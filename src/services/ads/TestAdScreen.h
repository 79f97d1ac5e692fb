#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace services {

/// A full-screen test ad. The game is paused beneath it until its close button or the back key dismisses it.
class TestAdScreen final : public engine::Component {
public:
    using ShowSeconds = std::function<void(float secondsLeft)>;

    /// Makes it a rewarded ad, which has to be watched for this long.
    void SetCountdown(float seconds, ShowSeconds show);

    /// Both actions run on a later frame than what causes them.
    void Present(engine::Action watched, engine::Action closed);
    void Close();

    void OnFrame() override;

private:
    void CountDown();

    float secondsLeft_ = 0;
    ShowSeconds showSeconds_;
    engine::Action watched_;
    engine::Action closed_;
    bool isClosed_ = false;
};

} // namespace services
