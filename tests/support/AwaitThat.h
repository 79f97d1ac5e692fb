#pragma once

#include <chrono>
#include <thread>

namespace support {

/// Waits until `condition` holds, or gives up after `giveUp`, far beyond what the wait itself should take. Gives
/// whether it held.
template <class Condition>
bool AwaitThat(Condition condition, std::chrono::steady_clock::duration giveUp = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + giveUp;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace support
