#pragma once

#include "localserver/Refusal.h"

#include <string>
#include <string_view>

namespace localserver {

/// The bytes of a whole reply, after which the server closes the connection.
std::string HttpReply(Status status, std::string_view body, std::string_view contentType = "text/plain");

/// The bytes of the interim reply that tells a client which waits for it to send its body.
std::string HttpGoOn();

} // namespace localserver
