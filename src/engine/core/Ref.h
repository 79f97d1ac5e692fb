#pragma once

// Checked references.
//
// Whatever is kept beyond one call is a `Ref<T>`. It owns nothing and never dangles: once its target is destroyed it
// reads as empty, and using an empty one throws `EmptyReference`. It is trivially copyable and needs only a forward
// declaration of `T` until it is used. Main thread only.

#include <concepts>
#include <cstdint>
#include <stdexcept>

namespace engine {

class EmptyReference : public std::logic_error {
public:
    EmptyReference() : std::logic_error("an empty reference was used") {}
};

/// The base of everything that a `Ref` can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;

    /// A counter that outlives this object and moves on when the object goes.
    std::uint64_t* generation_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(T* target) : target_(target) {
        if (target != nullptr) {
            counter_ = static_cast<const Referable*>(target)->generation_;
            generation_ = *counter_;
        }
    }

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(Ref<Derived> other) : Ref(other.Get()) {}

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const { return counter_ != nullptr && *counter_ == generation_ ? target_ : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (target == nullptr) {
            throw EmptyReference();
        }
        return *target;
    }

    /// The same target as another type; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    friend bool operator==(Ref left, Ref right) { return left.Get() == right.Get(); }

private:
    T* target_ = nullptr;
    const std::uint64_t* counter_ = nullptr;
    std::uint64_t generation_ = 0;
};

} // namespace engine
