#pragma once

#include "engine/Prelude.h"

namespace scenes::widgets {

/// The scene's loading overlay and communication error panel.
void BuildCommunicationPanel(Node scene);

/// Registers a `Blueprint` resource, whose copies are named after its path.
void RegisterTemplate(std::string_view path, void (*build)(Node));

/// Registers the templates of the scene fade, and of the loading spinner and the save notice that outlive scenes.
void RegisterOverlays();

} // namespace scenes::widgets
