#pragma once

// A step that spans frames and belongs to an object.
//
// A routine does nothing until a component starts it with `StartRoutine`, which runs it to its first wait. It ends
// where it waits when that component's node is deactivated or destroyed, and also with the component that it is a
// member of. A routine can await another one, which then runs on the same component, and it can await a task.
// The rules for writing coroutines in Task.h hold here too.

#include "engine/task/Job.h"
#include "engine/task/Wait.h"

#include <memory>
#include <utility>

namespace engine {

/// Names a routine that was started. The default names none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<Job>& job) : job_(job) {}

    bool IsRunning() const {
        const std::shared_ptr<Job> job = job_.lock();
        return job && !job->IsDone();
    }

    void Stop() const {
        if (const std::shared_ptr<Job> job = job_.lock()) {
            job->End();
        }
    }

private:
    std::weak_ptr<Job> job_;
};

class [[nodiscard]] Routine {
public:
    struct promise_type : JobPromise<Job> {
        promise_type() = default;

        template <class... Arguments>
        explicit promise_type(Arguments&... arguments) : JobPromise(arguments...) {}

        Routine get_return_object() {
            Attach(std::coroutine_handle<promise_type>::from_promise(*this), false);
            return Routine(job);
        }

        std::suspend_always initial_suspend() noexcept { return {}; }
        void return_void() {}
    };

    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) = delete;

    ~Routine() {
        if (job_ && job_->Host() == nullptr) {
            job_->End();
        }
    }

    RoutineHandle StartOn(const Component& host) {
        job_->StartOn(host);
        return RoutineHandle(job_);
    }

    bool await_ready() const { return false; }

    bool await_suspend(std::coroutine_handle<promise_type> frame) {
        Job& outer = *frame.promise().job;
        job_->StartOn(*outer.Host());
        if (job_->IsDone()) {
            return false;
        }
        outer.SuspendUntilDone(*job_);
        return true;
    }

    void await_resume() const { job_->ThrowUnlessCompleted(); }

private:
    explicit Routine(std::shared_ptr<Job> job) : job_(std::move(job)) {}

    std::shared_ptr<Job> job_;
};

} // namespace engine
