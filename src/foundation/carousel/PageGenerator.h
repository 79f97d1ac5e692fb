#pragma once

#include "foundation/carousel/PageController.h"

/// Hands a set of pages to a carousel when its scene starts.
class PageGenerator final : public engine::Component {
public:
    struct View {
        std::vector<Node> pageObj;
        Ref<PageController> pageController;
    };

    explicit PageGenerator(View view) : view(std::move(view)) {}

    void OnStart() override { view.pageController->SetGameObject(view.pageObj); }

private:
    View view;
};
