#pragma once

#include "engine/Prelude.h"

namespace scenes::widgets {

/// The scene's loading overlay and communication error panel.
void BuildCommunicationPanel(Node scene);

/// Registers the templates of the scene fade and of the loading spinner that outlives scenes.
void RegisterOverlays();

} // namespace scenes::widgets
