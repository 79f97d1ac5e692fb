#pragma once

/// Shows the developer's displays, and marks the history records as a developer's. It is off in whatever ships.
inline constexpr bool DeveloperSwitch = false;
