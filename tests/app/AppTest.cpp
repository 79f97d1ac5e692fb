/*
 * Checks the parts between the game and the desktop: the pace of frames, the window's size, the
 * translation of SDL events and the log. The pacer is driven with made-up times and the translator
 * with hand-made events, so neither test waits for a real display or player.
 */
#include "app/FramePacer.h"
#include "app/InputTranslator.h"
#include "app/LogOutput.h"
#include "app/Window.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace app {
namespace {

using namespace std::chrono_literals;
using engine::TextEvent;
using engine::TouchEvent;
using engine::Vec2;

TEST(FramePacer, PlaysSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 50, 59, 60, 75, 144, 240}) {
        // At 24 Hz, 240 refreshes in ten seconds must carry 600 frames, so some take two and
        // others three. At 240 Hz most refreshes must carry none.
        const FramePacer::Clock::duration refresh = 1'000'000'000ns / hertz;
        FramePacer::Clock::time_point now;
        FramePacer pacer(now);
        int frames = 0;
        while (now.time_since_epoch() < 10s) {
            now = std::max(now, pacer.NextFrameDue());
            frames += pacer.TakeDueFrames(now, 60);
            // Presenting waits for the display's next refresh.
            now += refresh - now.time_since_epoch() % refresh;
        }
        EXPECT_NEAR(frames, 600, 2) << hertz << " Hz";
    }
}

TEST(FramePacer, LetsAStallGo) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // Five seconds hold 300 frames, but only the most allowed at once are played. The next call
    // yields a single frame, which shows that the rest were dropped and not owed.
    EXPECT_EQ(pacer.TakeDueFrames(start + 5s, 60), FramePacer::MostFramesAtOnce);
    EXPECT_EQ(pacer.TakeDueFrames(start + 5s + 17ms, 60), 1);
}

TEST(Window, FitsTheDesktop) {
    // The expected sizes are 3, 2 and 3 times 180 by 320. Height is the limit in the first two
    // cases and width in the last, where four times would need 720 of the 600 pixels.
    EXPECT_EQ(Window::SizeWithin({1920, 1080}), glm::ivec2(540, 960));
    EXPECT_EQ(Window::SizeWithin({1366, 728}), glm::ivec2(360, 640));
    EXPECT_EQ(Window::SizeWithin({600, 1920}), glm::ivec2(540, 960));
}

TEST(InputTranslator, GivesTouchesInPixelsFromTheLowerLeftAndOnlyOnce) {
    InputTranslator translator;
    // Two pixels to each window unit: the click at (100, 200) is at (200, 400) from the top, which
    // is 1600 - 400 = 1200 from the bottom. The touch at a quarter of each side is the same point.
    translator.SetWindowSize({400, 800}, {800, 1600});

    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 200}};
    const auto mouse = std::get<TouchEvent>(translator.Translate(click).value());
    const SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.25F, .y = 0.25F}};
    const auto finger = std::get<TouchEvent>(translator.Translate(touch).value());
    EXPECT_EQ(mouse.position, Vec2(200, 1200));
    EXPECT_EQ(finger.position, mouse.position);
    EXPECT_NE(finger.finger, mouse.finger);

    // SDL also reports a touch as a mouse event with this id, which would count the touch twice.
    click.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(translator.Translate(click));

    SDL_Event move{.motion = {.type = SDL_MOUSEMOTION}};
    EXPECT_TRUE(std::holds_alternative<engine::HoverEvent>(translator.Translate(move).value()));
    move.motion.state = SDL_BUTTON_LMASK;
    EXPECT_EQ(std::get<TouchEvent>(translator.Translate(move).value()).kind, TouchEvent::Kind::Move);

    // Doubled, this is (1800, 1700), outside the 800 by 1600 pixels, so it is held to the lower
    // right edge.
    move.motion.x = 900;
    move.motion.y = 850;
    EXPECT_EQ(std::get<TouchEvent>(translator.Translate(move).value()).position, Vec2(800, 0));
}

TEST(InputTranslator, EscapeIsBackUnlessHeldDownOrComposing) {
    InputTranslator translator;
    const auto escape = [&](Uint8 repeat) {
        return translator.Translate({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    };
    EXPECT_TRUE(std::holds_alternative<engine::BackKeyEvent>(escape(0).value()));
    EXPECT_FALSE(escape(1));

    SDL_StartTextInput();
    const SDL_Event compose{.edit = {.type = SDL_TEXTEDITING, .text = {'k', 'a'}}};
    EXPECT_EQ(std::get<TextEvent>(translator.Translate(compose).value()).text, "ka");
    EXPECT_FALSE(escape(0));
    // Committed text ends the composition, so escape is back again although text input is still
    // on.
    translator.Translate({.text = {.type = SDL_TEXTINPUT, .text = {'k'}}});
    EXPECT_TRUE(escape(0));
    SDL_StopTextInput();
}

TEST(LogOutput, KeepsTheTerminalQuietAndTheFileBounded) {
    const support::TemporaryFolder folder;
    testing::internal::CaptureStderr();
    {
        // The log is closed at the end of this block, before its output is read.
        const LogOutput output(folder.PathOf("log"));
        for (int i = 0; i < 1000; ++i) {
            engine::Log::Error(std::string(10000, 'x'));
            // Repeated a thousand times, this must reach the terminal once, and the errors not at
            // all.
            engine::Log::Notice("The disk is full");
        }
        engine::Log::Info("the last {line}");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quillspar: The disk is full\n");
    EXPECT_THAT(folder.Read("log"), testing::EndsWith("the last {line}\n"));

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        bytes += file.file_size();
    }
    // About 10 MB were logged, and all files in the folder together may keep 2 MiB.
    EXPECT_LE(bytes, 2U << 20U);
}

} // namespace
} // namespace app
