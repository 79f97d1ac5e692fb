#pragma once

#include "localserver/ConnectionLoop.h"
#include "localserver/Refusal.h"

#include <optional>

namespace localserver {

/// What HTTP/1.1 itself refuses of a request, before its form is looked at: one that cannot be read, one that does not
/// name its host exactly once, one whose body comes in a coding that the server does not undo, and one whose body is
/// larger than a form may be.
std::optional<Refusal> HttpRefusal(const ConnectionLoop::Message& message, ConnectionLoop::Reading reading);

} // namespace localserver
