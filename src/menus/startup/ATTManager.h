#pragma once

#include "engine/Prelude.h"

/// The step at which a platform may ask for consent to tracking. Android asks for none, so its panel stays closed.
class ATTManager final : public engine::Component {
public:
    struct LanguageContent {
        Ref<ui::Text> title;
        Ref<ui::Text> message;
        Ref<ui::Text> button;
    };

    struct View {
        Node root;
        LanguageContent mainContent;
    };

    explicit ATTManager(View view) : view(view) {}

    /// Runs the continuation, if there is one, once the question is settled.
    void Check(Action continuation) {
        finishAction = std::move(continuation);
        engine::Invoke(finishAction);
    }

    View view;

private:
    Action finishAction;
};
