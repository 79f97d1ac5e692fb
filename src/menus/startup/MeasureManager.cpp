/*
 * Adds each frame's time to a running total and stores it at intervals, on pause, on resume and on
 * quit. Launches and returns from the background feed one start counter, guarded by a minimum gap
 * between counts. CreateInstance has to run first, since the frame, pause and quit hooks do
 * nothing until it sets isInitialized.
 */
#include "menus/startup/MeasureManager.h"

#include "foundation/data/Data.h"

void MeasureManager::CreateInstance() {
    if (!*instance) {
        const Node node = Node::Create("MeasureManager");
        *instance = node.Add<MeasureManager>();
        node.KeepAcrossScenes();
    }
    (*instance)->Initialize(false);
    (*instance)->isInitialized = true;
}

void MeasureManager::Initialize(bool isTakeover) {
    *PlayTime = Data::PlayTime();
    if (!isTakeover) {
        JudgeBootCountUp();
    }
}

void MeasureManager::OnFrame() {
    if (!isInitialized) {
        return;
    }
    *PlayTime += Time::Delta();
    *OnePlayTime += Time::Delta();
    saveTimer += Time::Delta();
    if (saveTimer >= saveSpan) {
        saveTimer = 0;
        SavePlayTime();
    }
}

void MeasureManager::OnPause(bool paused) {
    if (!isInitialized) {
        return;
    }
    // Saved here too, because a mobile system can end a paused app without OnQuit.
    SavePlayTime();
    if (!paused) {
        JudgeBootCountUp();
    }
}

void MeasureManager::OnQuit() {
    if (isInitialized) {
        SavePlayTime();
    }
}

void MeasureManager::SavePlayTime() {
    Data::SetPlayTime(engine::Truncate(*PlayTime));
}

void MeasureManager::JudgeBootCountUp() {
    const auto now = engine::DateTime::Now();
    // A return 15 seconds after the last counted start is ignored; one at exactly 20 counts.
    if (now.SecondsSince(lastCountUpDateTime) < CountUpTimeLimitSeconds) {
        return;
    }
    Data::SetBootCount(engine::SaturatingAdd(Data::BootCount(), 1));
    lastCountUpDateTime = now;
    Log::Info("{0} {1}: {2}={3}", "MeasureManager", "JudgeBootCountUp", "BootCount", Data::BootCount());
}
