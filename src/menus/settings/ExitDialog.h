#pragma once

#include "engine/Prelude.h"

#include <string>

/// Asks whether to quit. When the stored settings offer links, it picks one each time it is shown, and makes room for
/// its button between the other two.
class ExitDialog final : public engine::Component {
public:
    static constexpr float SideNormalPosition = 90;
    static constexpr float SideUsePosition = 130;
    static constexpr float SideNormalSize = 145;
    static constexpr float SideUseSize = 115;

    struct View {
        Node leftButton;
        Node rightButton;
        Node linkButton;
        Ref<ui::Text> linkText;
    };

    void Connect(View sceneView) { view = sceneView; }

    void UrlButtonOpen() const;
    void GameEscape() const;

    void OnEnable() override;

    inline static RunLocal<int> ServerUrlButtonUse;
    inline static RunLocal<std::string> ServerButtonTitleString;
    inline static RunLocal<std::string> ServerButtonTitleStringEN;
    inline static RunLocal<std::string> ServerButtonUrlString;

private:
    /// False when the three stored lists are empty or do not match.
    static bool PickLink();
    void LayOutButtons(bool withLink) const;

    View view;
};
