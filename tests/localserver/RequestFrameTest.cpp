// When the bytes of a request are whole, however they are split up on the way.

#include "localserver/RequestFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace localserver {
namespace {

using State = RequestFrame::State;

constexpr RequestFrame::Limits Limits{.headerBytes = 200, .bodyBytes = 20};
const std::string Post = "POST /Android/Main/Login HTTP/1.1\r\nHost: h\r\n";

struct Case {
    const char* what;
    std::string bytes;
    State state;
    bool hasHeaders;
    bool expectsContinue = false;
};

TEST(RequestFrame, TellsWhenARequestIsWhole) {
    const std::vector<Case> cases = {
        {"no body", "GET / HTTP/1.1\r\nHost: h\r\n\r\n", State::Whole, true},
        {"headers under way", Post + "Content-Le", State::Partial, false},
        {"a length", Post + "Content-Length: 5\r\n\r\nab=cd", State::Whole, true},
        {"a length, short", Post + "content-length:5\r\n\r\nab=c", State::Partial, true},
        {"a length past the limit, not waited for", Post + "Content-Length: 21\r\n\r\n", State::Whole, true},
        {"a length past any number", Post + "Content-Length: 99999999999999999999999\r\n\r\n", State::Whole, true},
        {"only the first length counts", Post + "Content-Length: 1\r\nContent-Length: 9\r\n\r\nx", State::Whole, true},
        {"a header without its carriage return is skipped", Post + "Content-Length: 1\n\r\n", State::Whole, true},
        {"chunks", Post + "Transfer-Encoding: chunked\r\n\r\n3\r\nab=\r\n2;x=y\r\ncd\r\n0\r\n\r\n", State::Whole, true},
        {"chunks before the last", Post + "Transfer-Encoding: Chunked\r\n\r\n3\r\nab=\r\n2\r\ncd\r\n", State::Partial,
         true},
        {"chunks and trailers", Post + "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\nT: 1\r\n\r\n", State::Whole,
         true},
        {"chunks before the trailers' end", Post + "Transfer-Encoding: chunked\r\n\r\n0\r\nT: 1\r\n", State::Partial,
         true},
        {"chunks past the limit", Post + "Transfer-Encoding: chunked\r\n\r\n10\r\n0123456789abcdef\r\n5\r\n",
         State::Whole, true},
        {"a chunk size that is none", Post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", State::Whole, true},
        {"chunks override a length", Post + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\nab", State::Partial,
         true},
        {"waiting to go on", Post + "Expect: 100-continue\r\nContent-Length: 5\r\n\r\n", State::Partial, true, true},
        {"headers too long", Post + "Cookie: " + std::string(200, 'c'), State::HeadersTooLarge, false},
        {"whole headers too long", Post + "Cookie: " + std::string(200, 'c') + "\r\n\r\n", State::HeadersTooLarge,
         true},
    };
    for (const Case& test : cases) {
        // At once, and a byte at a time.
        RequestFrame atOnce(Limits);
        EXPECT_EQ(atOnce.Judge(test.bytes), test.state) << test.what;
        EXPECT_EQ(atOnce.HasHeaders(), test.hasHeaders) << test.what;
        EXPECT_EQ(atOnce.ExpectsContinue(), test.expectsContinue) << test.what;

        RequestFrame byBytes(Limits);
        State state = State::Partial;
        for (std::size_t size = 1; size <= test.bytes.size() && state == State::Partial; ++size) {
            state = byBytes.Judge(std::string_view(test.bytes).substr(0, size));
        }
        EXPECT_EQ(state, test.state) << test.what << ", a byte at a time";
    }
}

TEST(RequestFrame, NeverNeedsMoreThanItsMostBytes) {
    // Chunks of one byte each take several on the wire.
    std::string bytes = Post + "Transfer-Encoding: chunked\r\n\r\n";
    RequestFrame frame(Limits);
    while (frame.Judge(bytes) == State::Partial) {
        bytes += "0001\r\nx\r\n";
        ASSERT_LE(bytes.size(), frame.MaxBytes());
    }
    EXPECT_EQ(frame.Judge(bytes), State::Whole);
}

} // namespace
} // namespace localserver
