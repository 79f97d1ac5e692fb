/*
 * Puts off an action with a detached task, whose wait suspends even for a zero delay.
 */
#include "engine/task/Task.h"

namespace engine {
namespace {

Task<> RunLater(Action action, double delaySeconds) {
    co_await WaitUnscaled(delaySeconds);
    Invoke(std::move(action));
}

} // namespace

void Post(Action action, double delaySeconds) {
    RunLater(std::move(action), delaySeconds).Detach();
}

} // namespace engine
