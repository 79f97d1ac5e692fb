#pragma once

#include <stdexcept>

namespace engine {

/// An error that a sound program must expect: no network, a bad reply, a time-out. Any other exception that reaches
/// the engine is a bug, and is logged as a fault.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
