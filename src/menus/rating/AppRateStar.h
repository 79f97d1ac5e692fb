#pragma once

#include "engine/Prelude.h"

class AppRateController;

/// One star of the rating prompt.
class AppRateStar final : public engine::Component {
public:
    struct View {
        /// The lit star.
        Node activeObje;
    };

    explicit AppRateStar(View view) : view(view) {}

    void Initialize(int newIndex, Ref<AppRateController> controller);
    /// Lights up when this star, or one beyond it, is the chosen one.
    void ShowChoice(int chosenIndex) const { view.activeObje.SetActive(chosenIndex >= index); }
    void Select() const;

private:
    View view;
    Ref<AppRateController> appRateController;
    int index = 0;
};
