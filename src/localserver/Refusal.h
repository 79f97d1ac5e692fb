#pragma once

#include <stdexcept>
#include <string>

namespace localserver {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    HeadersTooLarge = 431,
    InternalError = 500,
    NotImplemented = 501,
};

/// Ends a request and undoes what it has changed. The text goes to the client, so it never quotes a value.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& text) : std::runtime_error(text), status(status) {}

    Status status;
};

} // namespace localserver
