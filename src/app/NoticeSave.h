#pragma once

#include "engine/storage/PrefsStore.h"

namespace app {

/// The save as the notices before the game see it: what could be read of it, if anything, and never a write, so that a
/// save that is held or read-only stays as it is. The game's own run stores whatever it chooses.
class NoticeSave final : public engine::PrefsStore {
public:
    explicit NoticeSave(Values values) : values_(std::move(values)) {}

    Values Load() override { return values_; }
    void Commit(const Changes& /*changes*/, std::chrono::milliseconds /*longest*/) override {}

private:
    Values values_;
};

} // namespace app
