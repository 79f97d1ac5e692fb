/*
 * Refills the stored lives from two saved values: a countdown in seconds and the time at which it
 * started. During play OnFrame lowers the countdown; at the start and on resuming, AwakeLifeCheck
 * works out from the start time what was gained meanwhile. After a catch-up, lifeCheck makes
 * OnFrame skip one step, so the same time is not counted twice.
 */
#include "menus/life/LifeManager.h"

#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::DateTime;

bool IsFull() {
    return Data::LifeCount() >= ServerSave::LifeMax();
}

void Refill() {
    Data::SetLifeCount(ServerSave::LifeMax());
    Data::SetLifeCounter(0);
}

void StartCountdown() {
    Data::SetLifeCounter(static_cast<float>(ServerSave::LifeRecoveryTime()));
    Data::SetLifeMoveTime(DateTime::Now().ToString());
}

std::string TwoDigits(int number) {
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::string LifeManager::RecoveryTimeCheck() {
    if (IsFull()) {
        return {};
    }
    // Adding 1 before truncating keeps the display off 00:00 while time remains: 59.5 seconds left
    // gives 60, shown as 01:00.
    const int seconds = engine::Truncate(Data::LifeCounter() + 1);
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

void LifeManager::LifeAdd(int count) {
    Data::SetLifeCount(engine::SaturatingAdd(Data::LifeCount(), count));
    if (IsFull()) {
        Data::SetLifeCounter(0);
    }
}

bool LifeManager::UseLife(int count) {
    // Widened to 64 bits first, so negating the smallest int cannot overflow.
    const int left = engine::SaturatingAdd(Data::LifeCount(), -std::int64_t{count});
    if (left < 0) {
        return false;
    }
    // A countdown that is already running is left alone, so spending another life does not delay
    // the next one.
    if (left < ServerSave::LifeMax() && Data::LifeCounter() <= 0) {
        StartCountdown();
        Log::Info("時間計測開始");
    }
    Data::SetLifeCount(left);
    return true;
}

void LifeManager::OnFrame() {
    if (!IsFull() && !*lifeCheck) {
        LifeRecoveryUpdate();
    }
    *lifeCheck = false;
}

void LifeManager::OnPause(bool paused) {
    if (!paused) {
        Log::Info("復帰でのライフ確認");
        AwakeLifeCheck();
    }
}

void LifeManager::AwakeLifeCheck() {
    if (IsFull()) {
        return;
    }
    *lifeCheck = true;
    const double period = ServerSave::LifeRecoveryTime();
    // A period of zero or less means no waiting, and it must be ruled out before the divisions
    // below.
    if (period <= 0) {
        return Refill();
    }
    // There is no start when the server has raised the cap, and a future one when the clock was set back.
    const std::optional<DateTime> start = DateTime::Parse(Data::LifeMoveTime());
    if (!start || *start > DateTime::Now()) {
        return StartCountdown();
    }

    const double elapsed = DateTime::Now().SecondsSince(*start);
    const double missing = static_cast<double>(ServerSave::LifeMax()) - Data::LifeCount();
    if (elapsed >= static_cast<float>(period * missing)) {
        return Refill();
    }
    // With a period of 300, 5 lives missing and 700 seconds elapsed, 2 lives return, the start
    // moves on by 600 and the countdown is 300 - 100 = 200.
    const int recovered = engine::Truncate(std::min(elapsed / period, missing));
    Data::SetLifeCount(Data::LifeCount() + recovered);
    // Moved by whole periods instead of to the present, so the part already waited still counts at
    // the next catch-up.
    Data::SetLifeMoveTime(start->AddSeconds(recovered * period).ToString());
    Data::SetLifeCounter(static_cast<float>(period - std::fmod(elapsed, period)));
}

void LifeManager::LifeRecoveryUpdate() {
    if (ServerSave::LifeRecoveryTime() <= 0) {
        return Refill();
    }
    // Unscaled time, so slowing or stopping the game's time does not hold lives back.
    Data::SetLifeCounter(Data::LifeCounter() - Time::UnscaledDelta());
    if (Data::LifeCounter() > 0) {
        return;
    }
    LifeAdd(1);
    // At the cap LifeAdd has already cleared the countdown; below it the next period begins.
    if (!IsFull()) {
        StartCountdown();
    }
}
