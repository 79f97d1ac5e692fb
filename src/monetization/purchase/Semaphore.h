#pragma once

#include "engine/task/Task.h"

namespace Kitebase::Purchase {

/// Lets one task at a time through. It must outlive the tasks that wait on it.
class Semaphore {
public:
    engine::Task<> Wait() {
        while (taken_) {
            co_await engine::NextFrame();
        }
        taken_ = true;
    }

    void Release() { taken_ = false; }

private:
    bool taken_ = false;
};

} // namespace Kitebase::Purchase
