#pragma once

#include "engine/Prelude.h"
#include "engine/text/TextLayout.h"

namespace scenes::theme {

inline constexpr Color Night = Color::Hex(0x060B1F);
inline constexpr Color Ink = Color::Hex(0x0B1533);
inline constexpr Color Panel = Color::Hex(0x14245A);
inline constexpr Color Edge = Color::Hex(0x2C4391);
inline constexpr Color Blue = Color::Hex(0x147EDE);
inline constexpr Color DeepBlue = Color::Hex(0x0B59BA);
/// For the one main action of a screen.
inline constexpr Color Coral = Color::Hex(0xE8453C);
/// For coins and rarity.
inline constexpr Color Gold = Color::Hex(0xFFC83D);
/// For progress.
inline constexpr Color Mint = Color::Hex(0x35D6A4);
/// For text of the second rank.
inline constexpr Color Mist = Color::Hex(0xA9BBE8);
inline constexpr Color White = Color::White;

inline constexpr engine::Font BoldFont = engine::Font::BuiltIn;
inline constexpr engine::Font BlackFont{"fonts/Mplus1-Black.otf", BoldFont.fallback};

// Sizes, in canvas units.

inline constexpr float SmallestText = 24;
inline constexpr float SmallestHitArea = 88;
inline constexpr float ButtonHeight = 96;
/// Between the edge of the screen and what stands on it.
inline constexpr float Margin = 24;
inline constexpr float Gap = 16;
/// The foot of every scene belongs to the banner ad.
inline constexpr float BannerHeight = 96;

/// The order in which canvases and cameras are drawn.
namespace order {

inline constexpr int Backdrop = -10;
inline constexpr int Camera = 0;
inline constexpr int Screen = 10;
inline constexpr int Dialogs = 20;
/// The coin shop opens over any other dialog.
inline constexpr int Shop = 25;
inline constexpr int Communication = 30;
inline constexpr int UpdatePrompt = 40;
inline constexpr int Loading = 50;
inline constexpr int Fade = 60;
inline constexpr int Banner = 70;
/// Full-screen ads and the store's purchase sheet.
inline constexpr int System = 80;
/// A save in trouble is heard of over anything.
inline constexpr int SaveNotice = 90;

} // namespace order
} // namespace scenes::theme
