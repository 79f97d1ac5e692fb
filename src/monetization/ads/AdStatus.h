#pragma once

#include <array>
#include <string_view>

/// The state of a client's ad. Only the client writes it.
enum class AdStatus { None, Loading, Loaded, FailedLoaded, Show, Closed };

constexpr std::string_view NameOf(AdStatus status) {
    constexpr std::array Names{"None", "Loading", "Loaded", "FailedLoaded", "Show", "Closed"};
    return Names.at(static_cast<std::size_t>(status));
}
