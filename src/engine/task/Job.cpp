/*
 * Keeps the coroutines behind tasks and routines in one list and moves them on from the frame
 * loop. `Attach` adds a job, `ResumeDue` resumes those whose wait is over and then drops the
 * finished ones, and a job that finishes inside `Resume` directly resumes its awaiter. A job is
 * done exactly when it has no frame. Nothing here locks, so all of it belongs on one thread.
 */
#include "engine/task/Job.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"
#include "engine/task/Wait.h"

#include <algorithm>
#include <array>
#include <memory_resource>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Oldest first. Jobs join while it is walked, so every walk goes by index.
RunLocal<std::vector<std::shared_ptr<Job>>> jobs;
constexpr std::size_t UsualMostJobs = 64;

std::pmr::memory_resource& JobMemory() {
#ifdef __SANITIZE_ADDRESS__
    // A pool would hide the use of a frame that is gone.
    return *std::pmr::new_delete_resource();
#else
    // The largest block is far beyond any frame: what bypasses the pool is never used again.
    constexpr std::pmr::pool_options Options{.max_blocks_per_chunk = 16, .largest_required_pool_block = 1 << 16};
    static std::array<std::byte, 1 << 20> bytes;
    static std::pmr::monotonic_buffer_resource reserve(bytes.data(), bytes.size());
    // Draws on the static mebibyte first; once that is used up, `reserve` goes to the default
    // resource.
    static std::pmr::unsynchronized_pool_resource pool(Options, &reserve);
    return pool;
#endif
}

template <class Visitor>
void ForEachJob(Visitor visit) {
    // The size is read anew on each pass, so a job that joins during the walk is visited too.
    for (std::size_t i = 0; i < jobs->size(); ++i) {
        visit(*(*jobs)[i]);
    }
}

} // namespace

void* detail::TakeJobMemory(std::size_t bytes) {
    return JobMemory().allocate(bytes);
}

void detail::ReturnJobMemory(void* memory, std::size_t bytes) {
    JobMemory().deallocate(memory, bytes);
}

Job::~Job() {
    if (!error_) {
        return;
    }
    try {
        std::rethrow_exception(error_);
    } catch (const Cancelled&) {
        return;
    } catch (...) {
        Log::Unhandled(error_);
    }
}

void Job::ResumeDue(Phase phase) {
    ForEachJob([phase](Job& job) {
        if (job.IsDone() || job.executing_) {
            return;
        }
        // `End` only marks a job that was executing; its frame is destroyed here, once it has
        // suspended.
        if (job.ended_) {
            job.End();
        } else if (job.IsDue(phase)) {
            job.Resume();
        }
    });
    // Erasing waits until the walk is over, as it would shift the indices.
    std::erase_if(*jobs, [](const std::shared_ptr<Job>& job) { return job->IsDone(); });
}

void Job::EndHostedBy(const Component& host) {
    ForEachJob([&host](Job& job) {
        if (job.host_ == &host) {
            job.End();
        }
    });
}

void Job::EndOwnedBy(const Component& owner) {
    ForEachJob([&owner](Job& job) {
        if (job.owner_ == &owner || job.host_ == &owner) {
            job.End();
        }
    });
}

void Job::EndAll() {
    ForEachJob([](Job& job) { job.End(); });
    jobs->clear();
}

std::size_t Job::RunningCount() {
    return std::count_if(jobs->begin(), jobs->end(), [](const std::shared_ptr<Job>& job) { return !job->IsDone(); });
}

void Job::Attach(std::coroutine_handle<> frame, const Component* owner) {
    frame_ = frame;
    owner_ = owner;
    jobs->reserve(UsualMostJobs);
    jobs->push_back(shared_from_this());
}

void Job::StartOn(const Component& host) {
    host_ = &host;
    if (!host.GetNode().IsActiveInHierarchy()) {
        End();
    } else if (!IsDone()) {
        Resume();
    }
}

// The frame pointer is cleared before the frame is destroyed, so a destructor in it that calls
// `End` again finds the job done.
void Job::End() {
    if (IsDone()) {
        return;
    }
    ended_ = true;
    // A nested routine goes with the one that awaits it; an awaited task has a life of its own.
    if (awaited_ && awaited_->host_ != nullptr) {
        awaited_->End();
    }
    if (!executing_) {
        waiter_ = nullptr;
        awaited_ = nullptr;
        std::exchange(frame_, nullptr).destroy();
    }
}

void Job::SuspendOn(Waiter& waiter) {
    executing_ = false;
    waiter_ = &waiter;
    suspendedInFrame_ = Time::FrameCount();
}

// The link back is weak, so the two jobs don't keep each other alive.
void Job::SuspendUntilDone(Job& other) {
    executing_ = false;
    awaited_ = other.shared_from_this();
    other.awaiter_ = weak_from_this();
}

// Taking the error out keeps `~Job` from logging it as well.
void Job::ThrowUnlessCompleted() {
    if (error_) {
        std::rethrow_exception(std::exchange(error_, nullptr));
    }
    if (ended_) {
        throw Cancelled();
    }
}

bool Job::IsDue(Phase phase) {
    if (awaited_) {
        // It completes its awaiter itself, unless it was ended from outside.
        return awaited_->IsDone();
    }
    if (waiter_ == nullptr || waiter_->GetPhase() != phase) {
        return false;
    }
    // A wait begun in frame 7 is first polled in frame 8; one for `EndOfFrame` can end in the
    // frame it began in.
    const bool tooEarly = phase == Phase::AfterFrameCallbacks && suspendedInFrame_ == Time::FrameCount();
    return !tooEarly && waiter_->Poll();
}

void Job::Resume() {
    // The coroutine may call `EndAll`, which empties the list, or drop its own last handle.
    const std::shared_ptr<Job> keepAlive = shared_from_this();
    waiter_ = nullptr;
    awaited_ = nullptr;
    executing_ = true;
    frame_.resume();
    const std::shared_ptr<Job> awaiter = awaiter_.lock();
    if (IsDone() && awaiter && !awaiter->IsDone() && !awaiter->ended_) {
        awaiter->Resume();
    }
}

} // namespace engine
