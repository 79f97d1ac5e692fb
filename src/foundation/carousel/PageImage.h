#pragma once

#include "engine/Prelude.h"

class PageController;

/// One dot under a carousel.
class PageImage final : public engine::Component {
public:
    struct View {
        /// Shown while the dot's page is the current one.
        Node onImage;
    };

    explicit PageImage(View view) : onImage(view.onImage) {}

    /// For the dot's button.
    void JumpPage() const;

    Node onImage;
    // The carousel sets these.
    int pageNumber = 0;
    Ref<PageController> pc;
};
