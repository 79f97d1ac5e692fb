/*
 * Turns each supported type of setting into a text, integer or float entry of the preferences, and
 * back. Reading and writing each choose a branch by type at compile time, so the two chains must
 * stay matched: what is written as text has to be read as text. The bodies are here and not in the
 * header, so a type can be used elsewhere only if it is instantiated at the end.
 */
#include "foundation/data/Stored.h"

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "foundation/data/AccountStatus.h"

namespace Prefs = engine::Prefs;
using engine::DateTime;

template <class T>
T Stored<T>::operator()() const {
    if constexpr (std::is_same_v<T, std::string>) {
        return Prefs::GetString(key, fallback);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return DateTime::ParseTicks(Prefs::ViewString(key)).value_or(fallback);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return engine::ParseInt64(Prefs::ViewString(key)).value_or(fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        return Prefs::GetFloat(key, fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Exactly 1 reads as true: a stored 2 would be false.
        return Prefs::GetInt(key, fallback ? 1 : 0) == 1;
    } else {
        return static_cast<T>(Prefs::GetInt(key, static_cast<int>(fallback)));
    }
}

template <class T>
void Stored<T>::Set(Value value) const {
    if constexpr (std::is_same_v<T, std::string>) {
        Prefs::SetString(key, std::string(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        Prefs::SetString(key, std::to_string(value.Ticks()));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        Prefs::SetString(key, std::to_string(value));
    } else if constexpr (std::is_same_v<T, float>) {
        Prefs::SetFloat(key, value);
    } else {
        Prefs::SetInt(key, static_cast<int>(value));
    }
    // `Flush::Later` matches neither branch, so the value waits for whatever flushes next.
    if (flush == Flush::AtOnce) {
        Prefs::Flush();
    } else if (flush == Flush::InBackground) {
        Prefs::BeginFlush();
    }
}

template struct Stored<bool>;
template struct Stored<int>;
template struct Stored<std::int64_t>;
template struct Stored<float>;
template struct Stored<std::string>;
template struct Stored<DateTime>;
template struct Stored<Velloran::Api::Shared::User::AccountStatus>;
