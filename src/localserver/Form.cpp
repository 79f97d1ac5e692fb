/*
 * Parses a URL-encoded request body into named fields and hands them out as checked text or
 * numbers. The constructor splits and decodes everything at once; Int goes through Long, and Long
 * through Text, so numbers pass the text checks too. Any fault throws a Refusal, which Core turns
 * into the reply.
 */
#include "localserver/Form.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"
#include "localserver/Refusal.h"

#include <charconv>
#include <utility>

namespace localserver {
namespace {

[[noreturn]] void RefuseForm() {
    throw Refusal(Status::BadRequest, "The form is malformed.");
}

char ParseHexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = digits.data() + digits.size();
    // At the end of the text, substr yields fewer than two digits, as for "%4", which is refused.
    // "%4g" fails because parsing stops before the end, while "%41" gives "A".
    if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end) {
        RefuseForm();
    }
    return static_cast<char>(byte);
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '%') {
            decoded += ParseHexByte(text.substr(index + 1, 2));
            index += 2;
        } else {
            decoded += text[index] == '+' ? ' ' : text[index];
        }
    }
    return decoded;
}

bool IsText(std::string_view bytes) {
    for (std::size_t offset = 0; offset < bytes.size();) {
        // Looked at before Next moves the offset: Next also yields the replacement character for
        // malformed bytes, and only one that the client really spelled out is accepted. A zero
        // character is refused.
        const bool spellsReplacement = bytes.substr(offset).starts_with("\uFFFD");
        const char32_t character = engine::Utf8::Next(bytes, offset);
        if (character == 0 || (character == engine::Utf8::Replacement && !spellsReplacement)) {
            return false;
        }
    }
    return true;
}

} // namespace

Form::Form(std::string_view body) {
    if (body.size() > MaxBodyBytes) {
        throw Refusal(Status::TooLarge, "The form is too large.");
    }
    if (body.empty()) {
        return;
    }
    for (const std::string& field : engine::Split(body, "&")) {
        const std::size_t equals = field.find('=');
        // Only the first equals sign splits, so "a=b=c" gives "a" the value "b=c". Decoding comes
        // after splitting, so an encoded "&" or "=" stays inside its field. A repeated name makes
        // emplace fail and is refused.
        if (equals == std::string::npos ||
            !fields_.emplace(PercentDecode(field.substr(0, equals)), PercentDecode(field.substr(equals + 1))).second) {
            RefuseForm();
        }
    }
}

const std::string& Form::Text(std::string_view name, std::size_t maxBytes) const {
    const auto field = fields_.find(name);
    if (field == fields_.end()) {
        RefuseField(name, "missing");
    }
    if (field->second.size() > maxBytes) {
        RefuseField(name, "too long");
    }
    if (!IsText(field->second)) {
        RefuseField(name, "not text");
    }
    // Refers into fields_, so it is valid only as long as the form.
    return field->second;
}

int Form::Int(std::string_view name) const {
    const std::int64_t value = Long(name);
    // 3000000000 fits Long but not a 32-bit int, and is refused instead of wrapping.
    if (!std::in_range<int>(value)) {
        RefuseField(name, "out of range");
    }
    return static_cast<int>(value);
}

std::int64_t Form::Long(std::string_view name) const {
    if (const auto value = engine::ParseInt64(Text(name))) {
        return *value;
    }
    RefuseField(name, "not a number");
}

void Form::RefuseField(std::string_view name, std::string_view problem) {
    throw Refusal(Status::BadRequest, engine::Format("The field {0} is {1}.", name, problem));
}

} // namespace localserver
