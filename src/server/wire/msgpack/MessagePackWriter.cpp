/*
 * Appends MessagePack values to the caller's string through the library's packer. Each call makes
 * a short-lived `Packer`, so the string is the only state and call order is wire order.
 */
#include "server/wire/msgpack/MessagePackWriter.h"

#include "server/wire/msgpack/Timestamp.h"

#include <msgpack/pack.hpp>

namespace MessagePack {
namespace {

/// The library's packer, writing to the end of a string.
class Packer : public msgpack::packer<Packer> {
public:
    explicit Packer(std::string& bytes) : packer(this), bytes_(bytes) {}

    // The packer calls it by name.
    void write(const char* data, std::size_t size) { bytes_.append(data, size); }

private:
    std::string& bytes_;
};

} // namespace

void MessagePackWriter::WriteNil() {
    Packer(bytes_).pack_nil();
}

void MessagePackWriter::WriteBoolean(bool value) {
    value ? Packer(bytes_).pack_true() : Packer(bytes_).pack_false();
}

void MessagePackWriter::WriteInteger(std::int64_t value) {
    // The packer picks the shortest form that holds the value: 5 takes one byte and 300 takes
    // three.
    Packer(bytes_).pack_int64(value);
}

void MessagePackWriter::WriteSingle(float value) {
    Packer(bytes_).pack_float(value);
}

void MessagePackWriter::WriteString(std::string_view value) {
    // This writes only the header, so the text itself must follow at once.
    Packer(bytes_).pack_str(static_cast<std::uint32_t>(value.size()));
    bytes_ += value;
}

void MessagePackWriter::WriteDateTime(engine::DateTime value) {
    const std::string data = Timestamp::Encode(value);
    // The header carries the length and type, so the time is encoded first and its bytes are
    // appended after.
    Packer(bytes_).pack_ext(data.size(), Timestamp::ExtensionType);
    bytes_ += data;
}

void MessagePackWriter::WriteArrayHeader(std::size_t count) {
    // The caller must write exactly `count` values next, or the reader will take later values for
    // elements.
    Packer(bytes_).pack_array(static_cast<std::uint32_t>(count));
}

} // namespace MessagePack
