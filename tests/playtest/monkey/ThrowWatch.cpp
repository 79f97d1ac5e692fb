#include "playtest/monkey/ThrowWatch.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <variant>

namespace playtest::ThrowWatch {
namespace {

thread_local std::vector<std::string> bugs;

/// The thrown object as a `Base`, or null when a handler for that type would not take it.
template <class Base>
const std::exception* As(const std::type_info& type, void* thrown) {
    return typeid(Base).__do_catch(&type, &thrown, 1) ? static_cast<const Base*>(thrown) : nullptr;
}

} // namespace

[[gnu::noinline]] void NoteBug(const std::exception& bug) {
    bugs.emplace_back(bug.what());
}

void Inspect(const std::type_info& type, void* thrown) {
    for (const auto as : {As<std::logic_error>, As<std::bad_optional_access>, As<std::bad_variant_access>,
                          As<std::bad_function_call>, As<std::bad_alloc>}) {
        if (const std::exception* bug = as(type, thrown)) {
            NoteBug(*bug);
        }
    }
}

std::vector<std::string> TakeBugs() {
    return std::exchange(bugs, {});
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
