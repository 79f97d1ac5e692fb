#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

/// A label. It asks a layout for its unwrapped width, and for the height that it needs at the width it has.
class Text final : public Graphic, public LayoutElement {
public:
    explicit Text(TextStyle style = {}, Color color = Color::White);

    const std::string& GetText() const { return text_; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    /// As laid out in the present rectangle.
    const TextLayout& Layout();

    float PreferredWidth() override;
    float PreferredHeight() override;

private:
    void BuildMesh(std::vector<Quad>& quads) override;
    Vec2 Measure(float width) const;
    void ForgetLayout();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    std::optional<Vec2> layoutBox_;
    std::optional<float> preferredWidth_;
    /// The last width that a height was asked for, and that height.
    std::optional<Vec2> wrappedSize_;
};

} // namespace engine::ui
