#pragma once

// What a task or a routine can wait for:
//
//     co_await NextFrame();
//     co_await Wait(2.5F);                               // scaled seconds: a pause stops them
//     co_await WaitUntil([this] { return ready; }, token);
//
// Waits are checked once a frame, after the per-frame callbacks, from the frame after the one they began in. A wait
// whose token is cancelled throws `Cancelled`.

#include "engine/task/Cancellation.h"
#include "engine/task/Job.h"
#include "engine/time/Time.h"

#include <type_traits>
#include <utility>

namespace engine {

class [[nodiscard]] Waiter {
public:
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    /// True when the coroutine should go on, be it to throw.
    bool Poll() {
        try {
            return token_.IsCancelled() || IsOver();
        } catch (...) {
            error_ = std::current_exception();
            return true;
        }
    }

    virtual Job::Phase GetPhase() const { return Job::Phase::AfterFrameCallbacks; }

    bool await_ready() const { return false; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().job->SuspendOn(*this);
    }

    void await_resume() const {
        if (error_) {
            std::rethrow_exception(error_);
        }
        if (token_.IsCancelled()) {
            throw Cancelled();
        }
    }

protected:
    explicit Waiter(CancellationToken token) : token_(std::move(token)) {}
    ~Waiter() = default;

private:
    virtual bool IsOver() { return true; }

    CancellationToken token_;
    std::exception_ptr error_;
};

class NextFrame final : public Waiter {
public:
    explicit NextFrame(CancellationToken token = {}) : Waiter(std::move(token)) {}
};

/// Goes on after this frame's late callbacks.
class EndOfFrame final : public Waiter {
public:
    EndOfFrame() : Waiter({}) {}

    Job::Phase GetPhase() const override { return Job::Phase::EndOfFrame; }
};

template <double (*Now)()>
class WaitByClock final : public Waiter {
public:
    explicit WaitByClock(double seconds, CancellationToken token = {})
        : Waiter(std::move(token)), deadline_(Now() + seconds) {}

private:
    bool IsOver() override { return Now() >= deadline_; }

    double deadline_;
};

using Wait = WaitByClock<Time::Now>;
using WaitUnscaled = WaitByClock<Time::UnscaledNow>;

/// Does not wait at all when the condition already holds.
template <class Condition>
class WaitUntil final : public Waiter {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys the captures of a lambda inside co_await twice: capture by reference");

public:
    explicit WaitUntil(Condition condition, CancellationToken token = {})
        : Waiter(std::move(token)), condition_(condition) {}

    bool await_ready() { return Poll(); }

private:
    bool IsOver() override { return condition_(); }

    Condition condition_;
};

} // namespace engine
