#pragma once

// Buttons. Each sinks and clicks when pressed, looks disabled when it is, and takes touches over at least 88 × 88
// units. In a row they share the width, unless they are `Sized`.

#include "engine/ui/controls/Button.h"
#include "foundation/sound/SoundName.h"
#include "scenes/kit/Basics.h"

namespace scenes::widgets {

struct ButtonParts {
    Node root;
    Ref<ui::Button> button;
    /// What sinks; anything added to the button goes here.
    Node face;
    /// These two only where the button has them.
    Ref<ui::Image> plate;
    Ref<ui::Text> label;
};

enum class Tone {
    Blue,
    /// The one main action of a screen or dialog.
    Coral,
    /// For coins and the lottery.
    Gold,
    Mint,
    /// Declining or going back, with the cancel sound.
    Quiet,
    /// For code to tint.
    White,
};

struct ButtonStyle {
    Tone tone = Tone::Blue;
    float textSize = 34;
    /// Before the label. It takes the label's colour unless it is a picture with colours of its own.
    Sprite icon;
    bool colouredIcon = false;
};

/// Without a text, the label is left for code to fill.
ButtonParts Button(Node parent, TextKey text, Action action, const ButtonStyle& look = {});
ButtonParts PrimaryButton(Node parent, TextKey text, Action action);
ButtonParts QuietButton(Node parent, TextKey text, Action action);

/// A dark disc with a white icon.
ButtonParts IconButton(Node parent, std::string name, Sprite icon, Action action,
                       SoundName::Se sound = SoundName::Se::SE_ButtonNormal);
/// Its disc is light enough to show against the dark of the hall.
ButtonParts PauseButton(Node parent, Action pause);
/// An icon over a small caption, with no plate.
ButtonParts MenuButton(Node parent, TextKey text, Sprite icon, Action action);

/// A button with an empty face, for rows, cards and anything else that is pressed.
ButtonParts Pressable(Node parent, std::string name, Vec2 size, Action action,
                      SoundName::Se sound = SoundName::Se::SE_ButtonNormal);
/// Makes a node that is already there such a button. `face` is what sinks.
Ref<ui::Button> MakePressable(Node node, Node face, Action action,
                              SoundName::Se sound = SoundName::Se::SE_ButtonNormal);
/// Gives a control that is a button the sinking and the click.
void AddPressFeedback(Ref<ui::Button> button, Node face, SoundName::Se sound = SoundName::Se::SE_ButtonNormal);
/// Makes the node take touches, over the smallest hit area even if it is smaller itself.
void AddHitArea(Node node);
/// Makes the node take touches, and acts as soon as one begins on it.
void OnTouchDown(Node node, Action action);

} // namespace scenes::widgets
