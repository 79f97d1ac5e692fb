#include "localserver/HttpRefusal.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/rfc7230.hpp>

namespace localserver {

namespace http = boost::beast::http;

std::optional<Refusal> HttpRefusal(const ConnectionLoop::Message& message, ConnectionLoop::Reading reading) {
    using Reading = ConnectionLoop::Reading;
    // Its fields may have come only in part.
    if (reading == Reading::Unreadable) {
        return Refusal(Status::BadRequest, "The request cannot be read.");
    }
    // Two of them would leave it open which one the request is for.
    if (message.version() == 11 && message.count(http::field::host) != 1) {
        return Refusal(Status::BadRequest, "The request must name its host once.");
    }
    // The parser undoes a final chunked coding, and takes the body as it is when another comes before it. The codings
    // may also be split over several fields, and a list that cannot be read ends where it goes wrong.
    std::size_t codings = 0;
    bool isChunkedLast = false;
    const auto [first, end] = message.equal_range(http::field::transfer_encoding);
    for (auto field = first; field != end; ++field) {
        isChunkedLast = false;
        for (const auto& coding : http::ext_list(field->value())) {
            ++codings;
            isChunkedLast = boost::beast::iequals(coding.first, "chunked");
        }
    }
    if (first != end && !isChunkedLast) {
        // Then nothing tells where the body ends.
        return Refusal(Status::BadRequest, "The request's body must end with the chunked coding.");
    }
    if (codings > 1) {
        return Refusal(Status::NotImplemented, "Only the chunked transfer coding is understood here.");
    }
    if (reading == Reading::TooLarge) {
        return Refusal(Status::TooLarge, "The form is too large.");
    }
    return std::nullopt;
}

} // namespace localserver
