/*
 * Covers small services of the engine core: text formatting, number and date parsing, random
 * ranges, saved settings and touch input. The pure functions are checked by value alone. The
 * settings tests steer a fake store that can be made to fail and counts its commits, and the input
 * test reads the pointer state frame by frame.
 */
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "support/Fixture.h"

#include <set>

namespace {

using namespace engine;
using CoreTest = support::EngineTest;

TEST_F(CoreTest, FormatsPlaceholdersAndLeavesBadOnesAlone) {
    EXPECT_EQ(Format("{1} {0:00} {2} {3:f2} {{0}}", 5, "a", 33.33F, 59.997), "a 05 33.33 60.00 {0}");
    // An inserted text is not searched for placeholders again, so the argument "{0}" stays as it
    // is. An index without an argument, a name and a lone brace are copied unchanged.
    EXPECT_EQ(Format("{0} {1} {x} {", "{0}"), "{0} {1} {x} {");
    EXPECT_EQ(ToString(100.0F), "100");
}

TEST_F(CoreTest, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 2147483648 is one more than the largest int.
    for (const char* text : {"", "1x", "2147483648", "+-1", "1.0"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
}

TEST_F(CoreTest, DatesRoundTripAndStopAtTheEndsOfTheRange) {
    const DateTime leapDay = DateTime::Parse("2024-02-29 07:05:09").value();
    // Ticks are tenths of a microsecond since the start of the year 1.
    EXPECT_EQ(leapDay.Ticks(), 638'447'871'090'000'000);
    EXPECT_EQ(leapDay.AddDays(1).ToString("yyyy/MM/dd H:mm:ss"), "2024/03/01 7:05:09");
    // Such a number of seconds fits no integer type, so the sum has to be limited to the range
    // rather than wrap round.
    EXPECT_EQ(leapDay.AddSeconds(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(leapDay.AddDays(-1e9).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse("2023-02-29 07:05:09"), std::nullopt);
    EXPECT_EQ(DateTime::ParseTicks("-1"), std::nullopt);
}

TEST_F(CoreTest, RandomRangesMayBeEmptyOrReversed) {
    const auto drawn = [](int from, int to) {
        std::set<int> values;
        for (int i = 0; i < 100; ++i) {
            values.insert(Random::Range(from, to));
        }
        return values;
    };
    // The first bound is included and the second is not, also when counting down: from 0 to -2
    // gives 0 and -1. Equal bounds give that bound. With a hundred draws a missing value is
    // practically impossible.
    EXPECT_EQ(drawn(-1, 2), std::set({-1, 0, 1}));
    EXPECT_EQ(drawn(4, 4), std::set({4}));
    EXPECT_EQ(drawn(0, -2), std::set({-1, 0}));
}

TEST_F(CoreTest, OnlyFlushedSettingsSurviveAndAFailedFlushIsTriedAgain) {
    Prefs::SetInt("coins", 5);
    save.diskFull = true;
    EXPECT_FALSE(Prefs::Flush());
    save.diskFull = false;
    run->SetPaused(true);
    Prefs::SetInt("coins", 5);
    Prefs::Flush();
    // The 5 that failed is still waiting and gets written, but the pause and the flush together
    // make only one commit.
    EXPECT_EQ(save.commits, 1);

    Prefs::SetInt("coins", 6);
    NewRun();
    // The 6 was never flushed, so the new run sees the last committed value.
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(Prefs::GetString("coins", "other type"), "other type");
}

TEST_F(CoreTest, SavingKeepsFailingOnceFailuresHaveLastedAFewSecondsUntilTheNextSuccess) {
    // Raises the coins before flushing so that there is something new to write, and nine calls end
    // at 9 whatever failed on the way.
    const auto flushed = [this](void (*flush)(), double secondsLater) {
        clock.Advance(secondsLater);
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
        flush();
        return Prefs::KeepsFailing();
    };
    const auto atOnce = [] { Prefs::Flush(); };
    // This store fails at once, and the next flush finds out whether it succeeded.
    const auto inBackground = [] { Prefs::BeginFlush(); };

    save.diskFull = true;
    EXPECT_FALSE(flushed(atOnce, 0)) << "once alone is nothing to speak of";
    EXPECT_FALSE(flushed(atOnce, 0.25));
    EXPECT_FALSE(flushed(inBackground, 4.5)) << "nor are failures over less than five seconds";
    save.diskFull = false;
    EXPECT_FALSE(flushed(inBackground, 1));
    save.diskFull = true;
    // This flush learns of the background success and fails itself, so the count starts here. The
    // next failure is four seconds later, the one after that five, which is enough.
    EXPECT_FALSE(flushed(atOnce, 1)) << "a success begins the count again";
    EXPECT_FALSE(flushed(inBackground, 4));
    EXPECT_TRUE(flushed(atOnce, 1));
    save.diskFull = false;
    // The write succeeds in the background, but that is not known until the next flush.
    EXPECT_TRUE(flushed(inBackground, 10));
    EXPECT_FALSE(flushed(atOnce, 0));
    EXPECT_EQ(save.saved.at("coins"), PrefsStore::Value(9));
}

TEST_F(CoreTest, ADoubleTapWithinOneFrameIsSpreadOverFour) {
    for (const auto kind :
         {TouchEvent::Kind::Down, TouchEvent::Kind::Up, TouchEvent::Kind::Down, TouchEvent::Kind::Up}) {
        Input::Queue(TouchEvent{kind, {10, 20}});
    }
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        // Each frame takes one event from the queue, so no press is hidden by its own release.
        Frames();
        seen += Input::PointerPressed() ? 'P' : Input::PointerReleased() ? 'R' : '-';
    }
    EXPECT_EQ(seen, "PRPR-");
}

} // namespace
