#pragma once

// Statics that belong to one run of the game.
//
//     inline static RunLocal<int> nextSceneNumber{2};      // *nextSceneNumber
//     RunLocal<State> state;                               // state->openDialogs
//
// The value is made on first use and destroyed when the run ends, newest first, so a second run in the same process
// starts clean.
//
// What a run gets from outside (clock, HTTP client, services) is handed in with `Provide` and read with `Use`.

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace engine {

class RunLocalBase {
public:
    RunLocalBase(const RunLocalBase&) = delete;
    RunLocalBase& operator=(const RunLocalBase&) = delete;

    /// Destroys the value of every `RunLocal` that has one.
    static void ResetAll();

protected:
    constexpr RunLocalBase() = default;
    ~RunLocalBase() = default;

    void EnlistForReset();

private:
    virtual void Reset() = 0;

    RunLocalBase* older_ = nullptr;
};

template <class T>
class RunLocal final : RunLocalBase {
public:
    constexpr RunLocal() = default;

    /// For plain values. Anything larger says how it starts in its own default constructor.
    constexpr explicit RunLocal(T initial)
        requires std::is_scalar_v<T>
        : initial_(initial) {}

    T& operator*() {
        if (!value_) [[unlikely]] {
            if constexpr (std::is_scalar_v<T>) {
                value_ = initial_;
            } else {
                value_.emplace();
            }
            EnlistForReset();
        }
        return *value_;
    }

    T* operator->() { return &**this; }

private:
    void Reset() override { value_.reset(); }

    std::optional<T> value_;
    std::conditional_t<std::is_scalar_v<T>, T, std::monostate> initial_{};
};

namespace detail {
template <class Interface>
inline RunLocal<Interface*> provided;
} // namespace detail

/// Gives the coming run its implementation of an interface, which must outlive the run.
template <class Interface>
void Provide(std::type_identity_t<Interface>& implementation) {
    *detail::provided<Interface> = &implementation;
}

template <class Interface>
Interface& Use() {
    Interface* implementation = *detail::provided<Interface>;
    if (implementation == nullptr) {
        throw std::logic_error(std::string("this run was not provided with ") + typeid(Interface).name());
    }
    return *implementation;
}

} // namespace engine
