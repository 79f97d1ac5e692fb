#pragma once

#include "engine/core/Failure.h"

#include <memory>
#include <utility>

namespace engine {

/// Thrown by a wait whose token was cancelled, and by awaiting a task that ended with its owner. A task that lets it
/// escape ends quietly.
class Cancelled : public Failure {
public:
    Cancelled() : Failure("The operation was cancelled.") {}
};

/// The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const bool> cancelled) : cancelled_(std::move(cancelled)) {}

    bool IsCancelled() const { return cancelled_ && *cancelled_; }

private:
    std::shared_ptr<const bool> cancelled_;
};

/// Cancels the waits that were given its token. They throw the next time that waits are checked, not within `Cancel`.
class CancellationSource {
public:
    void Cancel() { *cancelled_ = true; }
    bool IsCancelled() const { return *cancelled_; }
    CancellationToken Token() const { return CancellationToken(cancelled_); }

private:
    std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

} // namespace engine
