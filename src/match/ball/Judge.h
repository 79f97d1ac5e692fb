#pragma once

#include "engine/Prelude.h"

/// Shows the call that ended a rally. Its node is inactive between calls.
class Judge final : public engine::Component {
public:
    enum class BallJugle { Out, Net, TwoBounds, Let, ZeroBounce };

    struct View {
        Node outUI;
        Node netUI;
        Node twoBoundsUI;
        Node letUI;
    };

    explicit Judge(View view);

    /// Shows the call's banner, if it has one, and a second later hides that and its own node.
    void JudgeAnim(BallJugle call);

private:
    Node BannerOf(BallJugle call) const;
    Routine Show(Node banner);

    View view;
};
