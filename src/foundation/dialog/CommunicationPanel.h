#pragma once

#include "engine/Prelude.h"

/// The scene's overlay for a running request and its panel for a failed one. In a scene without one, the calls do
/// nothing.
class CommunicationPanel final : public engine::Component {
public:
    struct View {
        Node loadinigObject;
        Node errorObject;
    };

    explicit CommunicationPanel(View view) : view(view) {}

    static void OpenLoad();
    static void CloseLoad();
    static bool IsLoading();
    static void OpenError();
    static void CloseError();

    void OnCreate() override;

private:
    static void Show(Node View::*part, bool shown);

    View view;
};
