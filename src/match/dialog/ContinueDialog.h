#pragma once

#include "engine/Prelude.h"

class DialogOpenClose;

/// Offers one more life for coins, at a price that rises with each continue of the match. An offer takes one answer.
class ContinueDialog final : public engine::Component {
public:
    struct View {
        Ref<DialogOpenClose> dialogObject;
        Ref<ui::Text> priceText;
        Ref<ui::Text> lifeText;
    };

    explicit ContinueDialog(View view);

    void Open(Action onContinue, Action onQuit);
    /// Opens the coin shop instead when the coins are short; the offer stays up beneath it.
    void ClickContinue();
    void ClickQuit();

    /// The continues taken in this match.
    int continueCount = 0;

private:
    void Answer(const Action& action);

    View view;
    int price = 0;
    bool awaitsAnswer = false;
    Action continueAction;
    Action quitAction;
};
