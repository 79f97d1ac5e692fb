/*
 * Runs work on one thread, handed over through `work_`. That member stays set until the work has
 * ended, so it also serves as the busy flag. One condition variable signals both new work and its
 * end.
 */
#include "engine/core/Worker.h"

#include <utility>

namespace engine {

Worker::Worker() : thread_([this] { Serve(); }) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        dismissed_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::Begin(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    work_ = std::move(work);
    changed_.notify_all();
}

void Worker::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !work_; });
    if (error_) {
        std::rethrow_exception(std::exchange(error_, nullptr));
    }
}

bool Worker::AwaitIdle(std::chrono::milliseconds longest) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, longest, [this] { return !work_; });
}

void Worker::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return work_ || dismissed_; });
        // Work is checked before dismissal, so work already begun still runs when the owner is
        // destroyed.
        if (!work_) {
            return;
        }
        lock.unlock();
        try {
            work_();
        } catch (...) {
            // Needs no lock: `Finish` reads it only once `work_` is empty, which happens later and
            // under the lock.
            error_ = std::current_exception();
        }
        lock.lock();
        work_ = nullptr;
        changed_.notify_all();
    }
}

} // namespace engine
