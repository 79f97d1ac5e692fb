#pragma once

#include "engine/Prelude.h"

class DialogOpenClose;

/// Congratulates the player every so many points, after an interstitial.
class ScoreArrivalDialog final : public engine::Component {
public:
    struct View {
        Ref<DialogOpenClose> dialog;
        Ref<ui::Text> text;
    };

    explicit ScoreArrivalDialog(View view);

    /// Ends when the dialog has closed, or at once when this point is no milestone.
    Task<> CheckOpen(bool pointIsPlayer, std::int64_t score);
    void Close();

private:
    View view;
};
