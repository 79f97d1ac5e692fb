#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace localserver {

/// The fields of a request. Whatever is missing, oversized or malformed throws `Refusal`.
class Form {
public:
    static constexpr std::size_t MaxBodyBytes = 16'384;
    static constexpr std::size_t ShortTextBytes = 256;
    static constexpr std::size_t LongTextBytes = 4'096;

    /// Takes an application/x-www-form-urlencoded body.
    explicit Form(std::string_view body);

    /// Valid UTF-8 without a null character; it may be empty.
    const std::string& Text(std::string_view name, std::size_t maxBytes = ShortTextBytes) const;
    int Int(std::string_view name) const;
    std::int64_t Long(std::string_view name) const;
    /// Checks a short text whose value is not needed.
    void Require(std::string_view name) const { Text(name); }

    [[noreturn]] static void RefuseField(std::string_view name, std::string_view problem);

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

} // namespace localserver
