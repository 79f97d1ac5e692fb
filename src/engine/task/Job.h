#pragma once

// What stands behind every `Task` and `Routine`: one coroutine on the frame loop. Game code has no use for this header.

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

namespace engine {

class Component;
class Waiter;

namespace detail {

/// Coroutine frames and their jobs come from a pool, so that starting one in mid-play takes nothing from the heap.
void* TakeJobMemory(std::size_t bytes);
void ReturnJobMemory(void* memory, std::size_t bytes);

template <class T>
struct JobAllocator {
    using value_type = T;

    JobAllocator() = default;
    template <class Other>
    JobAllocator(JobAllocator<Other> /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeJobMemory(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { ReturnJobMemory(memory, count * sizeof(T)); }
    bool operator==(const JobAllocator&) const = default;
};

} // namespace detail

class Job : public std::enable_shared_from_this<Job> {
public:
    enum class Phase { AfterFrameCallbacks, EndOfFrame };

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    /// Logs an error that nobody has taken.
    ~Job();

    /// Resumes every job whose wait is over, oldest first.
    static void ResumeDue(Phase phase);
    /// Ends the routines that run on this component.
    static void EndHostedBy(const Component& host);
    /// Ends those, and the coroutines that are members of the component.
    static void EndOwnedBy(const Component& owner);
    static void EndAll();
    static std::size_t RunningCount();

    /// Takes charge of a new coroutine, which is a member of `owner` unless that is null.
    void Attach(std::coroutine_handle<> frame, const Component* owner);
    /// Runs a routine up to its first wait. It does not run at all on a component that is not active.
    void StartOn(const Component& host);
    /// Ends the coroutine where it waits, with its destructors run; one that is executing ends at its next wait.
    void End();

    bool IsDone() const { return !frame_; }
    const Component* Host() const { return host_; }

    // The coroutine's own calls.

    void SuspendOn(Waiter& waiter);
    void SuspendUntilDone(Job& other);
    void Fail(std::exception_ptr error) { error_ = std::move(error); }
    void FrameDestroyed() { frame_ = nullptr; }
    /// Throws the error that the job ended with, or `Cancelled` if it was ended from outside.
    void ThrowUnlessCompleted();

private:
    bool IsDue(Phase phase);
    void Resume();

    std::coroutine_handle<> frame_;
    const Component* owner_ = nullptr;
    const Component* host_ = nullptr;
    Waiter* waiter_ = nullptr;
    std::int64_t suspendedInFrame_ = 0;
    std::shared_ptr<Job> awaited_;
    std::weak_ptr<Job> awaiter_;
    std::exception_ptr error_;
    bool executing_ = false;
    bool ended_ = false;

    template <class>
    friend class JobPromise;
};

/// What the promises of tasks and routines share.
template <class JobType>
class JobPromise {
public:
    JobPromise() = default;

    /// A member coroutine's first argument is its object. g++ 12 finds this constructor only with plain `&` parameters.
    template <class Self, class... Arguments>
    explicit JobPromise(Self& self, Arguments&...) {
        if constexpr (std::convertible_to<Self*, const Component*>) {
            owner_ = &self;
        }
    }

    JobPromise(const JobPromise&) = delete;
    JobPromise& operator=(const JobPromise&) = delete;
    ~JobPromise() { job->FrameDestroyed(); }

    static void* operator new(std::size_t bytes) { return detail::TakeJobMemory(bytes); }
    static void operator delete(void* frame, std::size_t bytes) { detail::ReturnJobMemory(frame, bytes); }

    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { job->Fail(std::current_exception()); }

    std::shared_ptr<JobType> job = std::allocate_shared<JobType>(detail::JobAllocator<JobType>());

protected:
    void Attach(std::coroutine_handle<> frame, bool startsAtOnce) {
        job->Attach(frame, owner_);
        job->executing_ = startsAtOnce;
    }

private:
    const Component* owner_ = nullptr;
};

} // namespace engine
