#pragma once

#include <cstddef>
#include <string_view>

namespace localserver {

/// Tells when the bytes that a client has sent hold its whole HTTP request, so that the request can be read in one go.
/// It reads the headers only as far as it must: the request line is skipped, and of the headers it takes the first
/// `Content-Length`, `Transfer-Encoding` and `Expect`. A body without either length header is empty.
///
///     RequestFrame frame(limits);
///     while (frame.Judge(received) == RequestFrame::State::Partial) { received += MoreBytes(); }
class RequestFrame {
public:
    struct Limits {
        /// The request line and the headers.
        std::size_t headerBytes;
        /// The body as its sender means it. A chunked body may take twice as many bytes on the wire.
        std::size_t bodyBytes;
    };

    enum class State {
        Partial,
        /// Or as much of it as will be taken: a body larger than the limit is not waited for, so that its reader can
        /// find it cut short or too large.
        Whole,
        /// Its headers go past the limit.
        HeadersTooLarge,
    };

    explicit RequestFrame(const Limits& limits) : limits_(limits) {}

    /// `received` is all that has come so far: what the last call was given, and perhaps more.
    State Judge(std::string_view received);
    /// Whether the headers have all come.
    bool HasHeaders() const { return bodyStart_ != 0; }
    /// Whether the client waits to be told to go on before it sends the body that is still missing.
    bool ExpectsContinue() const { return HasHeaders() && isExpectingContinue_; }
    /// More than this is never needed.
    std::size_t MaxBytes() const { return limits_.headerBytes + 2 * limits_.bodyBytes; }

private:
    State JudgeHeaders(std::string_view received);
    void TakeHeader(std::string_view line);
    State JudgeChunks(std::string_view received);

    Limits limits_;
    /// Where the next line or chunk begins.
    std::size_t scanned_ = 0;
    std::size_t bodyStart_ = 0;
    bool isRequestLine_ = true;
    bool hasLength_ = false;
    bool hasEncoding_ = false;
    bool hasExpect_ = false;
    bool isChunked_ = false;
    bool isExpectingContinue_ = false;
    /// Announced by `Content-Length`, or for a chunked body the size of its chunks so far.
    std::size_t bodyLength_ = 0;
    /// Of the chunk under way, its data and line end that have not come yet.
    std::size_t chunkLeft_ = 0;
    bool isInTrailers_ = false;
};

} // namespace localserver
