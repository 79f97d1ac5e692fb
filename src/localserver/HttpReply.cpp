#include "localserver/HttpReply.h"

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <sstream>

namespace localserver {

std::string HttpReply(Status status, std::string_view body, std::string_view contentType) {
    namespace http = boost::beast::http;
    http::response<http::string_body> reply(static_cast<http::status>(status), 11);
    reply.set(http::field::content_type, boost::beast::string_view(contentType.data(), contentType.size()));
    reply.set(http::field::connection, "close");
    reply.body() = body;
    reply.prepare_payload();
    std::ostringstream bytes;
    bytes << reply;
    return std::move(bytes).str();
}

} // namespace localserver
