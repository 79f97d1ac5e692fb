#pragma once

#include "engine/Prelude.h"

class ATTManager;

/// Runs the first scene: it starts the music and goes on to scene `Main`, whatever becomes of the consent step.
class ATTFirst final : public engine::Component {
public:
    struct View {
        Ref<ATTManager> attManager;
    };

    explicit ATTFirst(View view) : view(view) {}

    void OnCreate() override;

private:
    View view;
};
