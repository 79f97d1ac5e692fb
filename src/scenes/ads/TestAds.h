#pragma once

namespace scenes {

/// Registers the looks of the desktop's test ads: the banner and the three full-screen formats.
void RegisterTestAds();

} // namespace scenes
