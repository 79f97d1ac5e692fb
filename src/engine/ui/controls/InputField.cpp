/*
 * Keeps the committed text, the composition and the caret's byte offset, and shows them through
 * one label. `ReadKeys` passes text events to `Apply`; insertions and deletions go through
 * `Replace`, which moves the caret, drops the composition, refreshes the label and raises the
 * event. Until it is committed, a composition is only merged into what the label shows. Each late
 * frame places the caret from the label's glyphs.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/Geometry.h"

namespace engine::ui {
namespace {

constexpr double BlinkSeconds = 1.1;
constexpr float UnderlineThickness = 2;
/// Below the middle of the line, in font sizes.
constexpr float UnderlineDrop = 0.62F;

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == U'\u2028' || code == U'\u2029';
}

/// The first `limit` characters of the text that may stand in a field.
std::string Printable(std::string_view text, std::ptrdiff_t limit = std::numeric_limits<std::ptrdiff_t>::max()) {
    std::string kept;
    for (std::size_t offset = 0; offset < text.size() && limit > 0;) {
        const std::size_t first = offset;
        const char32_t code = Utf8::Next(text, offset);
        // A stray byte decodes to the replacement character after one byte, while a real U+FFFD
        // takes three, so the length tells them apart and the real one is kept.
        const bool malformed = code == Utf8::Replacement && offset == first + 1;
        if (!malformed && !IsControl(code)) {
            kept += text.substr(first, offset - first);
            --limit;
        }
    }
    return kept;
}

bool BeginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::size_t OffsetBefore(std::string_view text, std::size_t offset) {
    // The decrement is in the condition, so the loop ends on the lead byte: in "aé", offset 3
    // steps over byte 2 to 1.
    while (offset > 0 && !BeginsCharacter(text[--offset])) {
    }
    return offset;
}

std::size_t OffsetAfter(std::string_view text, std::size_t offset) {
    if (offset < text.size()) {
        Utf8::Next(text, offset);
    }
    return offset;
}

/// Stands the node on its parent's middle line, beginning that far from the left edge.
void PlaceOnLine(Node node, Vec2 position) {
    node.SetAnchors({0, 0.5F}, {0, 0.5F});
    node.SetPivot({0, 0.5F});
    node.SetAnchoredPosition(position);
}

} // namespace

InputField::InputField(View view) : view_(view) {}

void InputField::SetText(std::string_view text) {
    const std::string printable = Printable(text);
    if (printable != text_) {
        Replace(0, text_.size(), printable);
    }
}

void InputField::OnCreate() {
    underline_ = view_.label->GetNode().AddChild("Underline");
    underline_.Add<Image>(Sprite(), view_.label->GetColor());
    ShowText();
    ShowCaret();
}

void InputField::OnLateFrame() {
    ShowCaret();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    focused_ = true;
    justPressed_ = true;
    blinkStart_ = Time::UnscaledNow();
    // While composing, the label holds bytes that `text_` lacks, so an offset found from its
    // glyphs would not fit `text_`.
    if (composition_.empty()) {
        const Node label = view_.label->GetNode();
        caret_ = OffsetNearest(detail::ToLocal(label, event.position).x - label.LocalRect().x);
    }
}

void InputField::ReadKeys() {
    // The press that gave the focus also shows up in `PointerPressed`, and without this flag it
    // would take the focus away again below.
    const bool pressedHere = std::exchange(justPressed_, false);
    for (const TextEvent& event : Input::TextEvents()) {
        if (focused_) {
            blinkStart_ = Time::UnscaledNow();
            Apply(event);
        }
    }
    if (focused_ && Input::TakeBackPress()) {
        Blur();
    }
    if (Input::PointerPressed() && !pressedHere) {
        Blur();
    }
}

void InputField::Apply(const TextEvent& event) {
    using Kind = TextEvent::Kind;
    // While the input method composes, the editing keys are its own.
    if (!composition_.empty() && event.kind != Kind::Insert && event.kind != Kind::Compose) {
        return;
    }
    switch (event.kind) {
    case Kind::Insert:
        Insert(event.text);
        break;
    case Kind::Compose:
        composition_ = Printable(event.text);
        ShowText();
        break;
    case Kind::Backspace:
        Replace(OffsetBefore(text_, caret_), caret_, "");
        break;
    case Kind::Delete:
        Replace(caret_, OffsetAfter(text_, caret_), "");
        break;
    case Kind::Left:
        caret_ = OffsetBefore(text_, caret_);
        break;
    case Kind::Right:
        caret_ = OffsetAfter(text_, caret_);
        break;
    case Kind::Home:
        caret_ = 0;
        break;
    case Kind::End:
        caret_ = text_.size();
        break;
    case Kind::Submit:
        Blur();
        break;
    }
}

void InputField::Insert(std::string_view typed) {
    // Counts lead bytes, so characters. With a limit of 10 and 8 present, a paste of five keeps
    // its first two; text that `SetText` made longer than the limit gives negative room and admits
    // nothing.
    const std::ptrdiff_t room = characterLimit - std::count_if(text_.begin(), text_.end(), BeginsCharacter);
    // `typed` may be `composition_` itself, as from `Blur`: `Printable` copies it before `Replace`
    // clears it.
    Replace(caret_, caret_, characterLimit > 0 ? Printable(typed, room) : Printable(typed));
}

void InputField::Replace(std::size_t first, std::size_t end, std::string_view text) {
    text_.replace(first, end - first, text);
    caret_ = first + text.size();
    composition_.clear();
    ShowText();
    // Last, so a listener that calls back finds the text, caret and label in step.
    if (first != end || !text.empty()) {
        onValueChanged(text_);
    }
}

void InputField::Blur() {
    // What the player sees in the field is what they take to be entered.
    if (std::exchange(focused_, false) && !composition_.empty()) {
        Insert(composition_);
    }
}

void InputField::ShowText() {
    view_.label->SetText(std::string(text_).insert(caret_, composition_));
    if (view_.placeholder) {
        view_.placeholder.SetActive(view_.label->GetText().empty());
    }
}

void InputField::ShowCaret() {
    const Node label = view_.label->GetNode();
    // Lit for the first half of each 1.1 seconds; a press or a text event restarts the cycle, so
    // the caret shows while typing.
    const bool lit = std::fmod(Time::UnscaledNow() - blinkStart_, BlinkSeconds) < BlinkSeconds / 2;
    view_.caret.SetActive(focused_ && lit);
    underline_.SetActive(!composition_.empty());

    float slide = 0;
    if (focused_) {
        const float compositionPen = PenAt(caret_);
        const float caretPen = PenAt(caret_ + composition_.size());
        PlaceOnLine(view_.caret, {caretPen, 0});
        PlaceOnLine(underline_, {compositionPen, -UnderlineDrop * view_.label->Layout().size});
        underline_.SetSize({caretPen - compositionPen, UnderlineThickness});

        // As little movement as keeps the caret in view and leaves no gap after the text.
        const float window = label.Size().x - view_.caret.Size().x;
        const float endPen = PenAt(view_.label->GetText().size());
        // With a window of 100, text ending at 150 and the caret at 130, a slide of 0 becomes 30;
        // if the caret then goes back to 20, so does the slide.
        slide = std::max({std::min({slide_, caretPen, endPen - window}), caretPen - window, 0.0F});
    }
    // Only the difference is applied, which keeps the label's own position: a slide going from 30
    // to 50 moves it 20 left.
    label.SetAnchoredPosition(label.AnchoredPosition() + Vec2(std::exchange(slide_, slide) - slide, 0));
}

float InputField::PenAt(std::size_t offset) const {
    float pen = 0;
    for (const TextLayout::Glyph& glyph : view_.label->Layout().glyphs) {
        if (glyph.byteOffset >= offset) {
            return glyph.origin.x;
        }
        pen = glyph.origin.x + glyph.advance;
    }
    return pen;
}

std::size_t InputField::OffsetNearest(float pen) const {
    for (const TextLayout::Glyph& glyph : view_.label->Layout().glyphs) {
        // The middle of the glyph divides: with one at 10 and 8 wide, 13 lands before it and 15
        // goes on to the next.
        if (pen < glyph.origin.x + glyph.advance / 2) {
            return std::min(glyph.byteOffset, text_.size());
        }
    }
    return text_.size();
}

} // namespace engine::ui
