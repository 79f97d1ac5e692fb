#pragma once

#include "engine/Prelude.h"

/// Hides the notice of a coin reward a little while after it has appeared.
class TutorialCoinGet final : public engine::Component {
public:
    struct View {
        Node activeChengeObje;
    };

    explicit TutorialCoinGet(View view) : activeChengeObje(view.activeChengeObje) {}

    void OnEnable() override { StartRoutine(HideLater()); }

    float activeOffTime = 2.5F;

private:
    Routine HideLater() {
        co_await engine::Wait(activeOffTime);
        activeChengeObje.SetActive(false);
    }

    Node activeChengeObje;
};
