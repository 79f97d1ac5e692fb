#pragma once

#include "foundation/data/BoosterType.h"
#include "foundation/data/Stored.h"

#include <array>

/// One stored number for each kind of booster, in the order of `BoosterType`.
struct BoosterEntries {
    std::array<Stored<int>, BoosterTypeCount> entries;

    /// Null for a value that names no booster.
    constexpr const Stored<int>* Find(BoosterType type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < entries.size() ? &entries[index] : nullptr;
    }

    /// -1 for a value that names no booster.
    int Read(BoosterType type) const {
        const Stored<int>* entry = Find(type);
        return entry != nullptr ? (*entry)() : -1;
    }
};
