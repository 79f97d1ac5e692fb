#pragma once

#include "engine/core/Action.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/detail/KeyHandler.h"

#include <string>
#include <string_view>

namespace engine {
struct TextEvent;
} // namespace engine

namespace engine::ui {

class Text;

/// One line of editable text, with the input method's composition shown in place. A press gives it the focus and
/// places the caret; a press elsewhere, Enter or the back key takes the focus away. Control characters and bytes that
/// are not UTF-8 never get in.
class InputField final : public PointerHandler, public detail::KeyHandler {
public:
    struct View {
        /// Unwrapped and aligned to the start, filling a masked parent in which it slides to keep the caret in view.
        Ref<Text> label;
        /// A child of the label, which is moved and blinked.
        Node caret;
        /// Shown while there is no text. May be absent.
        Node placeholder;
    };

    explicit InputField(View view);

    const std::string& GetText() const { return text_; }
    /// Raises `onValueChanged` when the text changes.
    void SetText(std::string_view text);

    bool HasFocus() const { return focused_; }

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override { Blur(); }
    void OnPointerDown(const PointerEvent& event) override;
    void ReadKeys() override;

    /// In characters, for typing and pasting; 0 for no limit.
    int characterLimit = 0;
    Event<std::string> onValueChanged;

private:
    void Apply(const TextEvent& event);
    void Insert(std::string_view typed);
    /// Replaces the bytes from `first` up to `end`, and puts the caret after what comes in their place.
    void Replace(std::size_t first, std::size_t end, std::string_view text);
    void Blur();

    void ShowText();
    void ShowCaret();
    /// Where the character at that byte of the label's text begins, from the label's left edge.
    float PenAt(std::size_t offset) const;
    std::size_t OffsetNearest(float pen) const;

    View view_;
    Node underline_;
    std::string text_;
    /// Stands at the caret, and is not part of the text yet.
    std::string composition_;
    /// In bytes.
    std::size_t caret_ = 0;
    bool focused_ = false;
    bool justPressed_ = false;
    double blinkStart_ = 0;
    /// How far the label is moved to the left of its place.
    float slide_ = 0;
};

} // namespace engine::ui
