#pragma once

#include "foundation/dialog/DialogOpenClose.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Theme.h"

namespace scenes::widgets {

/// The width of a dialog that holds a table or a long row.
inline constexpr float WideDialog = 664;

struct DialogStyle {
    /// Without a title the frame has no title plate.
    TextKey title;
    /// A cross at the corner closes it.
    bool closeButton = false;
    bool canCloseBack = true;
    float width = 620;
};

struct DialogParts {
    /// Inactive until the dialog opens. A component that has to start with the scene goes on a node of its own.
    Node root;
    Ref<DialogOpenClose> openClose;
    /// As tall as its content, centred above the banner.
    Node frame;
    /// Only where there is one.
    Ref<ui::Text> title;
    /// A column, and below it a row for the buttons.
    Node body;
    Node actions;

    /// For a button that closes the dialog, or opens it.
    Action Closer() const { return Bind(openClose, &DialogOpenClose::Tap); }
    Action Opener() const { return Bind(openClose, &DialogOpenClose::Open); }
};

/// A frame that pops in over a dimming filter, which takes every touch. Later siblings open over earlier ones.
DialogParts Dialog(Node parent, const DialogStyle& look);

/// Confetti that falls behind the frame.
Node Confetti(const DialogParts& dialog);

/// The picture at the head of a message.
struct Emblem {
    Sprite icon;
    Color color = theme::White;
    float size = 96;
};

/// A dialog with an emblem over a message. Without a message, the caller adds one to the body.
DialogParts MessageDialog(Node parent, const DialogStyle& look, const Emblem& emblem, TextKey message = {});
/// The same with an OK button that closes it.
DialogParts Notice(Node parent, TextKey title, const Emblem& emblem, TextKey message = {});

/// The ribbon that lies across the top edge of a frame; gives its label.
Ref<ui::Text> TitlePlate(Node frame, TextKey title);

/// Stretches a dimming filter that takes every touch over the parent.
Node BackFilter(Node parent, float opacity = 0.82F);

/// Registers the four animations that every dialog plays.
void RegisterDialogAnimations();

} // namespace scenes::widgets
