#pragma once

#include "support/MemoryPrefsStore.h"

#include <utility>

namespace playtest {

/// The stage's save as a phone's is written: in two halves, the second of which tells whether the write held. It can
/// stop taking writes while it still reads, as a save whose table has come to refuse them.
class FragileSave final : public engine::PrefsStore {
public:
    explicit FragileSave(support::MemoryPrefsStore& kept) : kept_(kept) {}

    Values Load() override { return kept_.Load(); }

    void Commit(const Changes& changes, std::chrono::milliseconds longest) override {
        if (refusesWrites) {
            throw engine::Failure("the save refuses writes");
        }
        kept_.Commit(changes, longest);
    }

    /// The writing is left to the second half, as if it went on meanwhile on a thread of its own.
    void BeginCommit(const Changes& changes) override { underWay_ = &changes; }

    void FinishCommit() override {
        if (const Changes* changes = std::exchange(underWay_, nullptr)) {
            Commit(*changes, FrameWait);
        }
    }

    bool refusesWrites = false;

private:
    support::MemoryPrefsStore& kept_;
    const Changes* underWay_ = nullptr;
};

} // namespace playtest
