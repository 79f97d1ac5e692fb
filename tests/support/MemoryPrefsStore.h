#pragma once

#include "engine/core/Failure.h"
#include "engine/storage/FileHeld.h"
#include "engine/storage/PrefsStore.h"

namespace support {

/// A save that outlives runs, counts its flushes and can be told to fail.
struct MemoryPrefsStore final : engine::PrefsStore {
    Values Load() override { return saved; }

    void Commit(const Changes& changes, std::chrono::milliseconds /*longest*/) override {
        if (diskFull) {
            throw engine::Failure("the disk is full");
        }
        if (held) {
            throw engine::FileHeld("another program holds the save");
        }
        ++commits;
        for (const auto& [key, value] : changes) {
            if (value) {
                saved[key] = *value;
            } else {
                saved.erase(key);
            }
        }
    }

    Values saved;
    int commits = 0;
    bool diskFull = false;
    bool held = false;
};

} // namespace support
