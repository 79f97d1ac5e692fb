#pragma once

// The widget kit, whole. A screen is a short composition of these:
//
//     const auto dialog = Dialog(screen.dialogs, {.title = text::Settings, .closeButton = true});
//     const auto music = CheckRow(dialog.body, text::Music, sprite::IconMusic, Bind(settings, &Settings::ToggleMusic));
//     PrimaryButton(dialog.actions, text::Save, dialog.Closer());
//
// A widget makes its node as the last child of `parent`. Sizes are canvas units.

#include "scenes/Sprites.h"
#include "scenes/Texts.h"
#include "scenes/kit/Basics.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Dialog.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Screen.h"
