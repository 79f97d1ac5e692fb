#pragma once

#include "localserver/Refusal.h"

#include <string>
#include <string_view>

namespace localserver {

/// The bytes of a whole reply, after which the server closes the connection.
std::string HttpReply(Status status, std::string_view body, std::string_view contentType = "text/plain");

} // namespace localserver
