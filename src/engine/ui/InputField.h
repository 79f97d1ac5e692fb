#pragma once

#include "engine/core/Action.h"
#include "engine/ui/PointerHandler.h"

#include <string>
#include <string_view>

namespace engine::ui {

class Text;

/// One line of editable text, with the input method's composition shown in place. A press gives it the focus and
/// places the caret; a press elsewhere, Enter or the back key takes the focus away. Control characters and bytes that
/// are not UTF-8 never get in.
class InputField final : public PointerHandler {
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

    const std::string& GetText() const;
    /// Raises `onValueChanged` when the text changes.
    void SetText(std::string_view text);

    /// In characters, for typing and pasting; 0 for no limit.
    int characterLimit = 0;
    Event<std::string> onValueChanged;
};

} // namespace engine::ui
