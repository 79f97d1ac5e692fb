/*
 * Builds HTTP replies as plain bytes with Beast: a message is filled in, and its serializer's
 * buffers are copied into one string. No state is kept between calls.
 */
#include "localserver/HttpReply.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>

namespace localserver {
namespace {

namespace http = boost::beast::http;

/// Serialized straight into the bytes that are sent.
template <class Body>
std::string BytesOf(http::response<Body>& message) {
    std::string bytes;
    http::response_serializer<Body> serializer(message);
    boost::beast::error_code error;
    // Each round appends what the serializer offers next, until the whole message is out or an
    // error ends the loop.
    while (!error && !serializer.is_done()) {
        serializer.next(error, [&](boost::beast::error_code&, const auto& buffers) {
            const std::size_t size = boost::asio::buffer_size(buffers);
            const std::size_t start = bytes.size();
            bytes.resize(start + size);
            boost::asio::buffer_copy(boost::asio::buffer(bytes.data() + start, size), buffers);
            // Without this the serializer would offer the same bytes again and the loop would not
            // end.
            serializer.consume(size);
        });
    }
    return bytes;
}

} // namespace

std::string HttpReply(Status status, std::string_view body, std::string_view contentType) {
    http::response<http::string_body> reply(static_cast<http::status>(status), 11);
    reply.set(http::field::content_type, boost::beast::string_view(contentType.data(), contentType.size()));
    reply.set(http::field::connection, "close");
    reply.body() = body;
    // Sets Content-Length from the body, so it has to come after the body is assigned.
    reply.prepare_payload();
    return BytesOf(reply);
}

std::string HttpGoOn() {
    http::response<http::empty_body> goOn(http::status::continue_, 11);
    return BytesOf(goOn);
}

} // namespace localserver
