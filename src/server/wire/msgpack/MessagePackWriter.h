#pragma once

#include "engine/time/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace MessagePack {

/// Appends values to a string of bytes, each in its shortest form.
class MessagePackWriter {
public:
    explicit MessagePackWriter(std::string& bytes) : bytes_(bytes) {}

    void WriteNil();
    void WriteBoolean(bool value);
    void WriteInteger(std::int64_t value);
    void WriteSingle(float value);
    void WriteString(std::string_view value);
    void WriteDateTime(engine::DateTime value);
    void WriteArrayHeader(std::size_t count);

private:
    std::string& bytes_;
};

} // namespace MessagePack
