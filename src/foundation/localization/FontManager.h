#pragma once

#include "engine/Prelude.h"
#include "engine/text/TextLayout.h"

#include <string_view>

/// Holds the fonts of a scene.
class FontManager final : public engine::Component {
public:
    /// The `engine::Font` resource that is the default when the scene sets no `chnFont`.
    static constexpr std::string_view BuiltInFontPath = "Arial.ttf";

    /// Either may be absent.
    struct View {
        engine::Font customFont;
        engine::Font chnFont;
    };

    FontManager() = default;
    explicit FontManager(View view) : view(view) {}

    /// The manager that was last created; empty once its scene is gone.
    static Ref<FontManager> Incetance();

    engine::Font DefaultFont() const { return defaultFont; }
    engine::Font CustomFont() const { return view.customFont; }

    /// Goes over every label at the end of the frame. Both languages share their fonts, so none is changed.
    void ForceChangeAllFont();
    /// How many labels the last pass found in neither the default nor the custom font.
    int OtherFontCount() const { return otherFontCount; }

    void OnCreate() override;
    void OnSceneLoaded() override { ForceChangeAllFont(); }

private:
    Routine CheckLabels();

    View view;
    engine::Font defaultFont;
    int otherFontCount = 0;
};
