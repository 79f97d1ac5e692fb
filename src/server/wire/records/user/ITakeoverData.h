#pragma once

#include <concepts>
#include <string>

namespace Kitebase::Api::Shared::Takeover {

/// What moves an account to another device.
template <class T>
concept ITakeoverData = requires(const T& data) {
    { data.takeover_id } -> std::convertible_to<std::string>;
    { data.password } -> std::convertible_to<std::string>;
    { data.user_id } -> std::convertible_to<int>;
};

} // namespace Kitebase::Api::Shared::Takeover
