#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// Calls a callback that may be absent. It is taken by value, so it may replace or clear the variable it came from.
template <class... Parameters, class... Arguments>
void Invoke(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

/// A callback to a member of a checked target, which does nothing once the target is gone. The member gets the bound
/// arguments and then the callback's own, if it takes them. A task that it returns runs on detached.
template <class T, class Member, class... Bound>
auto Bind(Ref<T> target, Member member, Bound... bound) {
    return [=](auto&&... arguments) {
        if (!target) {
            return;
        }
        const auto call = [&](auto&&... taken) {
            static_cast<void>(((*target).*member)(bound..., std::forward<decltype(taken)>(taken)...));
        };
        if constexpr (std::is_invocable_v<Member, T&, Bound..., decltype(arguments)...>) {
            call(std::forward<decltype(arguments)>(arguments)...);
        } else {
            call();
        }
    };
}

template <class T, class Member, class... Bound>
auto Bind(T* target, Member member, Bound... bound) {
    return Bind(Ref<T>(target), member, std::move(bound)...);
}

/// Listeners that are called in the order they were added.
template <class... Arguments>
class Event {
public:
    void Add(std::function<void(Arguments...)> listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.clear(); }

    void operator()(Arguments... arguments) const {
        // By index: a listener may add or clear listeners.
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            Invoke(listeners_[i], arguments...);
        }
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners_;
};

/// Runs a step when the scope is left in any way, also when the coroutine that holds it is ended from outside.
template <class Step>
class [[nodiscard]] Finally {
public:
    explicit Finally(Step step) : step_(std::move(step)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { step_(); }

private:
    Step step_;
};

} // namespace engine
