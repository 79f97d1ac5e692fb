#pragma once

// The data of MessagePack's timestamp extension.

#include "engine/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MessagePack::Timestamp {

constexpr std::int8_t ExtensionType = -1;

/// In the shortest of the three forms that holds the time, which is taken as UTC.
std::string Encode(engine::DateTime time);

/// Nothing when the data is malformed or lies outside the years 1 to 9999.
std::optional<engine::DateTime> Decode(std::string_view data);

} // namespace MessagePack::Timestamp
