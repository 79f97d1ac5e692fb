/*
 * Decides from the bytes received so far whether a request needs more of them. The headers are
 * scanned first, and what they say selects how the body is measured: by its length or chunk by
 * chunk. Positions are kept between calls as offsets from the request's start, so each call must
 * pass the same bytes again with any new ones after them. Whole means that waiting should end,
 * which also covers bodies that are too large or unreadable.
 */
#include "localserver/RequestFrame.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace localserver {
namespace {

bool IsSameText(std::string_view text, std::string_view other) {
    // The casts matter: tolower is undefined for negative values, which a plain char may hold.
    return std::ranges::equal(text, other, [](char left, char right) {
        return std::tolower(static_cast<unsigned char>(left)) == std::tolower(static_cast<unsigned char>(right));
    });
}

/// Reads as the server's HTTP library does: digits that do not begin the value count as none.
std::size_t LengthOf(std::string_view value) {
    // "12ab" gives 12 and "-5" gives 0. A number too big for the type becomes the maximum, so that
    // it counts as over the limit.
    std::size_t length = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error == std::errc::result_out_of_range) {
        return std::numeric_limits<std::size_t>::max();
    }
    return error == std::errc{} ? length : 0;
}

} // namespace

RequestFrame::State RequestFrame::Judge(std::string_view received) {
    if (!HasHeaders()) {
        const State state = JudgeHeaders(received);
        // Partial also comes back when the headers have just ended, and then the body is judged in
        // the same call.
        if (state != State::Partial || !HasHeaders()) {
            return state;
        }
    }
    if (isChunked_) {
        return JudgeChunks(received);
    }
    // There is no use in waiting for a body that is already known to be too large.
    if (bodyLength_ > limits_.bodyBytes) {
        return State::Whole;
    }
    return received.size() - bodyStart_ >= bodyLength_ ? State::Whole : State::Partial;
}

RequestFrame::State RequestFrame::JudgeHeaders(std::string_view received) {
    // An unfinished line leaves scanned_ at its start, so the next call looks at that line again
    // from its beginning.
    for (auto end = received.find('\n', scanned_); end != std::string_view::npos; end = received.find('\n', scanned_)) {
        const std::string_view line = received.substr(scanned_, end + 1 - scanned_);
        scanned_ = end + 1;
        if (isRequestLine_) {
            isRequestLine_ = false;
        } else if (line == "\r\n") {
            bodyStart_ = scanned_;
            // Chunked coding overrides Content-Length. From here bodyLength_ adds up the chunk
            // sizes, so it must start at 0.
            if (isChunked_) {
                bodyLength_ = 0;
            }
            break;
        } else if (line.ends_with("\r\n")) {
            // As the server's HTTP library does, a line that ends without a carriage return is skipped.
            TakeHeader(line);
        }
    }
    const std::size_t headerBytes = HasHeaders() ? bodyStart_ : received.size();
    return headerBytes > limits_.headerBytes ? State::HeadersTooLarge : State::Partial;
}

void RequestFrame::TakeHeader(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        return;
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = engine::Trim(line.substr(colon + 1));
    // For each of these three names the first field counts and later ones are ignored.
    if (!hasLength_ && IsSameText(name, "Content-Length")) {
        hasLength_ = true;
        bodyLength_ = LengthOf(value);
    } else if (!hasEncoding_ && IsSameText(name, "Transfer-Encoding")) {
        hasEncoding_ = true;
        // "gzip, chunked" does not match, so such a body is measured by Content-Length.
        isChunked_ = IsSameText(value, "chunked");
    } else if (!hasExpect_ && IsSameText(name, "Expect")) {
        hasExpect_ = true;
        isExpectingContinue_ = IsSameText(value, "100-continue");
    }
}

RequestFrame::State RequestFrame::JudgeChunks(std::string_view received) {
    // Bounds the raw bytes, since size lines and trailers do not count towards bodyLength_.
    if (received.size() - bodyStart_ >= 2 * limits_.bodyBytes) {
        return State::Whole;
    }
    for (;;) {
        if (chunkLeft_ > 0) {
            const std::size_t available = received.size() - scanned_;
            if (available < chunkLeft_) {
                // With 12 bytes left and 5 available, 7 remain for the next call.
                chunkLeft_ -= available;
                scanned_ = received.size();
                return State::Partial;
            }
            scanned_ += chunkLeft_;
            chunkLeft_ = 0;
        }
        const auto end = received.find('\n', scanned_);
        if (end == std::string_view::npos) {
            return State::Partial;
        }
        const std::string_view line = received.substr(scanned_, end + 1 - scanned_);
        scanned_ = end + 1;
        if (isInTrailers_) {
            if (line == "\r\n") {
                return State::Whole;
            }
            continue;
        }
        std::size_t size = 0;
        // Reading stops at the first character that is not a hexadecimal digit, so "1a;x" gives
        // 26.
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
        // A size that cannot be read, or one too large, is left to the reader to refuse.
        if (error != std::errc{} || size > limits_.bodyBytes - bodyLength_) {
            return State::Whole;
        }
        if (size == 0) {
            isInTrailers_ = true;
        } else {
            // The check above keeps this sum within the limit, so its subtraction cannot wrap
            // around.
            bodyLength_ += size;
            // The two extra bytes are the line end after the data: a size of 5 skips 7.
            chunkLeft_ = size + 2;
        }
    }
}

} // namespace localserver
