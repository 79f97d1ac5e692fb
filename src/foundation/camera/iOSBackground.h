#pragma once

#include "engine/Prelude.h"

/// Once the title has been reached, shows a background for as long as a camera spans the screen in either direction.
class iOSBackground final : public engine::Component {
public:
    struct View {
        Ref<engine::Camera> activeCheckCamera;
        Node activeCheckObject;
    };

    explicit iOSBackground(View view) : view(view) {}

    void OnFrame() override;

private:
    View view;
    bool titleOkFlag = false;
};
