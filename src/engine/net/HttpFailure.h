#pragma once

#include "engine/core/Failure.h"

#include <string>

namespace engine {

/// An exchange that failed, with the kind of failure, which stays the same whatever the text says.
class HttpFailure : public Failure {
public:
    enum class Kind {
        /// No connection could be made: the name is unknown, or nothing listens.
        Unreachable,
        /// The server's certificate could not be trusted.
        Untrusted,
        /// The exchange broke off, or the reply was cut short or could not be read.
        Broken,
        /// The server answered with a status other than a success.
        Status,
        /// The reply is longer than the client takes.
        TooLong,
        TimedOut,
        /// The address is not one of a protocol that the client takes.
        Unsupported,
        /// The client itself could not go on, as when it had no memory.
        Internal,
    };

    HttpFailure(Kind kind, const std::string& what) : Failure(what), kind_(kind) {}

    Kind GetKind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace engine
