#include "playtest/monkey/ThrowWatch.h"

#include "engine/core/Failure.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <any>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <variant>

namespace playtest::ThrowWatch {
namespace {

thread_local std::vector<std::string> bugs;
/// The last exception that was noted as it was thrown, so that its handler does not tell of it again.
thread_local const void* lastNoted = nullptr;

std::string KindOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

/// The thrown object as a `Base`, or null when a handler for that type would not take it.
template <class Base>
const std::exception* As(const std::type_info& type, void* thrown) {
    return typeid(Base).__do_catch(&type, &thrown, 1) ? static_cast<const Base*>(thrown) : nullptr;
}

struct Handled {
    std::string kind;
    bool noted;
};

/// The exception in whose handler this is called, unless there is none or it is a `Failure`.
std::optional<Handled> HandledBug() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr) {
        return std::nullopt;
    }
    try {
        throw;
    } catch (const engine::Failure&) {
        return std::nullopt;
    } catch (const std::exception& bug) {
        return Handled{KindOf(*type), &bug == lastNoted};
    } catch (...) {
        return Handled{KindOf(*type), false};
    }
}

} // namespace

[[gnu::noinline]] void NoteBug(std::string bug) {
    bugs.push_back(std::move(bug));
}

void Inspect(const std::type_info& type, void* thrown) {
    for (const auto as : {As<std::logic_error>, As<std::range_error>, As<std::overflow_error>, As<std::underflow_error>,
                          As<std::bad_optional_access>, As<std::bad_variant_access>, As<std::bad_function_call>,
                          As<std::bad_cast>, As<std::bad_typeid>, As<std::bad_weak_ptr>, As<std::bad_alloc>}) {
        if (const std::exception* bug = as(type, thrown)) {
            NoteBug(fmt::format("{} was thrown: {}", KindOf(type), bug->what()));
            lastNoted = bug;
            return;
        }
    }
}

std::vector<std::string> TakeBugs() {
    return std::exchange(bugs, {});
}

LogWatch::LogWatch() {
    previous_ = engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
        const std::optional<Handled> bug = HandledBug();
        if (bug && level == engine::Log::Level::Fault) {
            return previous_(level, fmt::format("{} ({})", text, bug->kind));
        }
        if (bug && !bug->noted) {
            NoteBug(fmt::format("{} was caught and logged: {}", bug->kind, text));
        }
        previous_(level, text);
    });
}

LogWatch::~LogWatch() {
    engine::Log::SetSink(std::move(previous_));
}

} // namespace playtest::ThrowWatch

/// Every `throw`, the standard library's own included, calls this. It stands in front of the runtime's.
extern "C" void __cxxabiv1::__cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    playtest::ThrowWatch::Inspect(*type, thrown);
    next(thrown, type, destroy);
    std::abort();
}
