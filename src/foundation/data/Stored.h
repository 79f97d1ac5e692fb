#pragma once

// One typed entry of the stored settings, and its writer. Both are constants that are called like functions:
//
//     static constexpr Stored<int> LifeCount{LifeCountSave, 5};     // LifeCount()
//     static constexpr Setter SetLifeCount{LifeCount};              // SetLifeCount(4)
//
// Booleans are kept as 1 or 0, enumerations as their value, and 64-bit integers and dates as decimal text.

#include <string>
#include <string_view>
#include <type_traits>

/// When a write reaches storage: with whatever flushes next, or before the write returns.
enum class Flush {
    Later,
    AtOnce,
    /// At once too, but the frame does not wait for the disk: for what is written in mid-rally.
    InBackground,
};

template <class T>
struct Stored {
    using Value = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    std::string_view key;
    /// What a missing or unreadable entry reads as.
    Value fallback{};
    Flush flush = Flush::Later;

    /// Only a text allocates.
    T operator()() const;
    void Set(Value value) const;
};

template <class T>
struct Setter {
    constexpr explicit Setter(Stored<T> entry) : entry(entry) {}

    void operator()(typename Stored<T>::Value value) const { entry.Set(value); }

    Stored<T> entry;
};
