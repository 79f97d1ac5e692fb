#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kitebase::Network {

/// The value of a form field: a text, an integer as its decimal text, or null, which keeps the field off the wire.
struct FormValue {
    FormValue(std::nullopt_t /*null*/) {}
    FormValue(std::string value) : text(std::move(value)) {}
    FormValue(std::string_view value) : text(value) {}
    FormValue(const char* value) : text(value) {}
    template <std::signed_integral Integer>
    FormValue(Integer value) : text(std::to_string(value)) {}

    std::optional<std::string> text;
};

struct FormField {
    std::string name;
    FormValue value;
};

/// In wire order.
using FormFields = std::vector<FormField>;

} // namespace Kitebase::Network
