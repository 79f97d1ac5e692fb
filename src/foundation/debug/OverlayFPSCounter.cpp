/*
 * Counts frames over windows of just over half a second and paints their average rate in a box
 * sized from the screen's longer side. `OnFrame` prepares the figures and `Paint` draws the last
 * ones, so the rate reads 0 until the first window ends.
 */
#include "foundation/debug/OverlayFPSCounter.h"

#include "engine/core/Application.h"

namespace {

constexpr float UpdateSeconds = 0.5F;

// How many times each fits into the screen's longer side.
constexpr int BoxWidthDivisor = 10;
constexpr int BoxHeightDivisor = 30;
constexpr double FontSizeDivisor = 36.8;

// 59.88 becomes 598.8, then 599, then 59.9.
double RoundToTenths(double value) {
    return std::round(value * 10) / 10;
}

} // namespace

void OverlayFPSCounter::OnCreate() {
    GetNode().KeepAcrossScenes();
    FitToScreen();
}

void OverlayFPSCounter::OnFrame() {
    ++frameCount;
    elapsedTime += Time::Delta();
    if (elapsedTime > UpdateSeconds) {
        frameRate = RoundToTenths(frameCount / static_cast<double>(elapsedTime));
        frameCount = 0;
        elapsedTime = 0;
        // Measured again with each window, so that a resized or turned screen is soon followed.
        FitToScreen();
    }
}

void OverlayFPSCounter::Paint(ui::OverlayPainter& painter) {
    painter.Box(boxRect);
    painter.Label(boxRect, engine::Format(" {0}fps", frameRate), style);
}

void OverlayFPSCounter::FitToScreen() {
    // At 1920 by 1080 the box is 192 by 64, and the font size is 52.17 cut to 52.
    const glm::ivec2 screen = engine::Screen::Size();
    screenLongSide = std::max(screen.x, screen.y);
    const Vec2 boxSize = glm::ivec2(screenLongSide / BoxWidthDivisor, screenLongSide / BoxHeightDivisor);
    boxRect = {1, 1, boxSize.x, boxSize.y};
    style = {.fontSize = engine::Truncate(screenLongSide / FontSizeDivisor), .color = Color::White};
}
