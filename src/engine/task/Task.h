#pragma once

// A step that spans frames and may give a result.
//
// A task starts when it is called and runs to its first wait. The caller then either awaits it, which gives its result
// or throws its error, or calls `Detach()`, after which an error is logged.
//
// A task that is a member of a component ends when that component is destroyed, with its destructors run, so it never
// touches a scene that is gone. Any other task runs to its end, whatever becomes of whoever awaits it: what must
// happen anyway is a free or static task that takes values and reaches the screen through a `Ref`. The engine cannot
// watch an object that is not a component, so such an object must outlive its own member tasks.
//
// Coroutines take their parameters by value and are never capturing lambdas. g++ 12 destroys an aggregate temporary in
// a `co_await` expression twice, and can miscompile `if (co_await ...)`: give such a value, or result, a name first.

#include "engine/core/Action.h"
#include "engine/task/Job.h"
#include "engine/task/Wait.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace engine {
namespace detail {

template <class T>
struct ResultJob : Job {
    std::optional<T> result;
};

template <class T>
struct ResultPromise : JobPromise<ResultJob<T>> {
    using JobPromise<ResultJob<T>>::JobPromise;
    void return_value(T value) { this->job->result.emplace(std::move(value)); }
};

template <>
struct ResultPromise<void> : JobPromise<Job> {
    using JobPromise<Job>::JobPromise;
    void return_void() {}
};

} // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        promise_type() = default;

        template <class... Arguments>
        explicit promise_type(Arguments&... arguments) : detail::ResultPromise<T>(arguments...) {}

        Task get_return_object() {
            this->Attach(std::coroutine_handle<promise_type>::from_promise(*this), true);
            return Task(this->job);
        }

        std::suspend_never initial_suspend() noexcept { return {}; }
    };

    /// Lets the task run on with nobody waiting for it.
    void Detach() { job_ = nullptr; }

    bool IsDone() const { return job_->IsDone(); }

    /// The result of a task that is done; throws its error instead if it failed.
    T TakeResult() {
        job_->ThrowUnlessCompleted();
        if constexpr (!std::is_void_v<T>) {
            return std::move(job_->result).value();
        }
    }

    bool await_ready() const { return IsDone(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().job->SuspendUntilDone(*job_);
    }

    T await_resume() { return TakeResult(); }

private:
    using JobPointer = decltype(detail::ResultPromise<T>::job);

    explicit Task(JobPointer job) : job_(std::move(job)) {}

    JobPointer job_;
};

/// Runs the action on a later frame, after at least this many unscaled seconds. This is how a service answers.
void Post(Action action, double delaySeconds = 0);

} // namespace engine
