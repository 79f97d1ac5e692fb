#pragma once

#include "engine/input/Input.h"
#include "foundation/dialog/CommunicationPanel.h"

namespace BackKey {

/// This frame's press, unless the player is waiting for a request. A screen then offers it to
/// `DialogOpenClose::CloseDialog` before it acts on it.
inline bool Pressed() {
    return engine::Input::BackPressed() && !CommunicationPanel::IsLoading();
}

} // namespace BackKey
