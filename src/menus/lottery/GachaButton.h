#pragma once

#include "engine/Prelude.h"

/// Makes a button that leads to the lottery draw the eye while the player can afford a draw.
class GachaButton final : public engine::Component {
public:
    explicit GachaButton(Ref<engine::Animator> animator) : animator(animator) {}

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<engine::Animator> animator;
    bool prevCanExecute = false;
};
