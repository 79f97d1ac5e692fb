#pragma once

namespace scenes {

/// Registers the template of the prompt that asks for an update.
void RegisterUpdatePrompt();

} // namespace scenes
