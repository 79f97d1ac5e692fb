/*
 * Builds buttons from two nested nodes: a root that keeps its size and takes the touches, and a
 * face that shrinks when pressed, so the touch area stays put under the finger. The ready-made
 * kinds start from the same pressable base and then put a plate, an icon or a label on its face.
 * Looks follow the button's state through listeners: one handles scale, fading and the click
 * sound, and the plated kind adds another that swaps its sprite.
 */
#include "scenes/kit/Buttons.h"

#include "engine/ui/Group.h"
#include "foundation/sound/TapSeCall.h"
#include "foundation/ui/ButtonExpansion.h"
#include "scenes/Sprites.h"

#include <array>

namespace scenes::widgets {
namespace {

using State = ui::Button::State;

struct ToneLook {
    Sprite plate;
    Color plateColor = theme::White;
    Color ink = theme::White;
    SoundName::Se sound = SoundName::Se::SE_ButtonNormal;
};

/// In the order of `Tone`.
constexpr std::array<ToneLook, 6> ToneLooks{{
    {.plate = sprite::ButtonBlue},
    {.plate = sprite::ButtonCoral},
    {.plate = sprite::ButtonGold, .ink = theme::Ink},
    {.plate = sprite::ButtonMint, .ink = theme::Ink},
    {.plate = sprite::ButtonWhite, .plateColor = Color::Hex(0x3A54AE), .sound = SoundName::Se::SE_ButtonCancel},
    {.plate = sprite::ButtonWhite},
}};

/// The plates have a lip at the foot, so their content stands a little above the middle.
constexpr ui::Padding PlatePadding{.left = 16, .right = 16, .bottom = 8};

/// A face sinks by about the same distance whatever its size.
float PressedScale(Node face) {
    constexpr float Sink = 12;
    // A face 260 wide shrinks to about 0.95; below 120 the floor of 0.9 takes over. The inner
    // `max` keeps a face with no width yet from dividing by zero.
    return std::max(0.9F, 1 - Sink / std::max(face.Size().x, Sink));
}

// Acts on the touch itself, without waiting for a release as a click would.
class TouchDownListener final : public ui::PointerHandler {
public:
    explicit TouchDownListener(Action action) : action_(std::move(action)) {}

    void OnPointerDown(const ui::PointerEvent& /*event*/) override { action_(); }

private:
    Action action_;
};

} // namespace

ButtonParts Button(Node parent, TextKey text, Action action, const ButtonStyle& look) {
    // `at` throws if a tone is added to the enum without a row in the table.
    const ToneLook& tone = ToneLooks.at(static_cast<std::size_t>(look.tone));
    const std::string name(text ? text.name : "Button");
    ButtonParts parts = Pressable(parent, name, {260, theme::ButtonHeight}, std::move(action), tone.sound);
    if (const auto stack = parent.Get<ui::Stack>(); stack && stack->style.axis == ui::Axis::Horizontal) {
        Flex(parts);
    }
    parts.plate = Paint(parts.face, tone.plate, tone.plateColor);

    const LabelStyle labelLook{.size = look.textSize, .color = tone.ink, .heavy = true, .oneLine = true};
    // With an icon, the row carries the padding and places the label. Without one, the label fills
    // the face and must bring the padding itself.
    const Node content = look.icon ? Fill(Row(parts.face, 10), PlatePadding) : parts.face;
    if (look.icon) {
        Picture(content, look.icon, Vec2(look.textSize * 1.3F), look.colouredIcon ? theme::White : tone.ink);
    }
    parts.label = text ? Label(content, text, labelLook) : ValueLabel(content, labelLook);
    if (!look.icon) {
        Fill(parts.label, PlatePadding);
    }

    // The sprite is set again at each state change, so one that other code gives the plate lasts
    // only until the next. A tint is left alone, and also colours the grey plate.
    parts.button->onStateChanged.Add([plate = parts.plate, normal = tone.plate](State state) {
        plate->SetSprite(state == State::Disabled ? sprite::ButtonGrey : normal);
    });
    return parts;
}

ButtonParts PrimaryButton(Node parent, TextKey text, Action action) {
    return Button(parent, text, std::move(action), {.tone = Tone::Coral});
}

ButtonParts QuietButton(Node parent, TextKey text, Action action) {
    return Button(parent, text, std::move(action), {.tone = Tone::Quiet});
}

ButtonParts IconButton(Node parent, std::string name, Sprite icon, Action action, SoundName::Se sound) {
    ButtonParts parts = Pressable(parent, std::move(name), Vec2(theme::SmallestHitArea), std::move(action), sound);
    parts.plate = Paint(parts.face, sprite::Circle, theme::Ink.WithAlpha(0.9F));
    Picture(parts.face, icon, Vec2(50));
    return parts;
}

ButtonParts PauseButton(Node parent, Action pause) {
    const ButtonParts parts = IconButton(parent, "Pause", sprite::IconPause, std::move(pause));
    parts.plate->SetColor(theme::Edge);
    return parts;
}

// The icon is returned as `plate`, so code that tints the plate tints the icon. The caption gets
// the lower 40 of the 104 units.
ButtonParts MenuButton(Node parent, TextKey text, Sprite icon, Action action) {
    ButtonParts parts = Flex(Pressable(parent, std::string(text.name), {168, 104}, std::move(action)));
    parts.plate = Put(Picture(parts.face, icon, Vec2(56)), anchor::Top, {0, -4});
    parts.label = Label(parts.face, text, {.size = theme::SmallestText, .color = theme::Mist, .oneLine = true});
    Fill(parts.label, {.top = 64});
    return parts;
}

ButtonParts Pressable(Node parent, std::string name, Vec2 size, Action action, SoundName::Se sound) {
    const Node root = Box(parent, std::move(name), size);
    const Node face = Fill(root.AddChild("Face"));
    return {.root = root, .button = MakePressable(root, face, std::move(action), sound), .face = face};
}

// The node needs its size beforehand, because the hit area is worked out from it here.
Ref<ui::Button> MakePressable(Node node, Node face, Action action, SoundName::Se sound) {
    AddHitArea(node);
    const auto button = node.Add<ui::Button>();
    AddPressFeedback(button, face, sound);
    button->onClick.Add(std::move(action));
    return button;
}

void AddPressFeedback(Ref<ui::Button> button, Node face, SoundName::Se sound) {
    const auto click = button->GetNode().Add<TapSeCall>(sound);
    button->onStateChanged.Add([face, click](State state) {
        // The scale is worked out at the press, so it follows the width that the layout has given
        // the face by then.
        face.SetLocalScale(Vec3(state == State::Pressed ? PressedScale(face) : 1));
        // A group already on the face is reused and its alpha overwritten, so a face cannot keep a
        // fade of its own through a state change.
        face.GetOrAdd<ui::Group>()->alpha = state == State::Disabled ? 0.55F : 1;
        click->SetEnabled(state != State::Disabled);
    });
}

void AddHitArea(Node node) {
    const Vec2 size = node.Size();
    // A side of 0 is one that a stack will stretch.
    const auto overhang = [](float side) { return side > 0 ? std::min(side - theme::SmallestHitArea, 0.0F) / 2 : 0; };
    const float x = overhang(size.x);
    const float y = overhang(size.y);
    // A separate child takes the touches only where a side is too short, which leaves the node's
    // own size and layout as they were.
    const Node area = x < 0 || y < 0 ? Floating(Fill(node.AddChild("Hit Area"), {x, y, x, y})) : node;
    area.Add<ButtonExpansion>();
}

// Adds no `Button`, so the node neither sinks nor clicks, and has no disabled state.
void OnTouchDown(Node node, Action action) {
    AddHitArea(node);
    node.Add<TouchDownListener>(std::move(action));
}

} // namespace scenes::widgets
