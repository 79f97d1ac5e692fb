#pragma once

#include "match/racket/PlayerRacket.h"

class PlayGameController;

/// The player's racket in a match.
class RacketPlay final : public PlayerRacket {
public:
    /// A developer's controls for the auto-play. A scene may have none.
    struct DeveloperControls {
        Ref<ui::Dropdown> aiNumberDropdown;
        Ref<ui::Text> aiStyleText;
        Ref<ui::Toggle> playerAIToggle;
    };

    using PlayerRacket::PlayerRacket;

    void Connect(Ref<PlayGameController> controller);
    /// Lists the opponents' rows in the drop-down, and listens to the controls.
    void Connect(DeveloperControls controls);

    void StartSet() override;

    /// Lets the auto-play play like that row of the ladder.
    void AIChenge(int rowNumber);
    void PlayerAIChenge(bool on);

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Hit();

    Ref<PlayGameController> gameController;
    DeveloperControls developer;
    /// The player may still take position for the serve, and cannot hit.
    bool servePosMove = true;
};
