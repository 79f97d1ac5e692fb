#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that does one piece of work at a time for its owner, such as waiting for the disk.
class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Lets the work in hand end first.
    ~Worker();

    /// The work before must have been finished.
    void Begin(std::function<void()> work);
    /// Waits for the work in hand, if there is any, and throws what it threw.
    void Finish();
    /// Waits at most that long for the work in hand. True when none is left, so that `Finish` returns at once.
    bool AwaitIdle(std::chrono::milliseconds longest);

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> work_;
    std::exception_ptr error_;
    bool dismissed_ = false;
    std::thread thread_;
};

} // namespace engine
