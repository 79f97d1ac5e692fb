/*
 * Replaces the global operator new, so that allocations can be counted while an AllocationCounter
 * lives. Counted hands out the memory and, if this thread has a counter, asks IsForProgram on
 * whose behalf it was taken. The counter is found through one pointer for each thread, so only one
 * may live on a thread at a time.
 */
#include "playtest/bench/AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <string_view>

namespace playtest {
namespace {

thread_local AllocationCounter* counter = nullptr;

} // namespace

AllocationCounter::AllocationCounter() {
    counter = this;
}

AllocationCounter::~AllocationCounter() {
    counter = nullptr;
}

void AllocationCounter::Note() {
    ++count_;
}

} // namespace playtest

// The address sanitizer needs its own `operator new`, to check each release against it.
#ifndef __SANITIZE_ADDRESS__

namespace {

enum class Origin { Program, StandardLibrary, OtherLibrary };

Origin OriginOf(void* code) {
    dl_find_object object{};
    if (_dl_find_object(code, &object) != 0) {
        return Origin::OtherLibrary;
    }
    const std::string_view file = object.dlfo_link_map->l_name;
    // The dynamic linker gives the main program an empty name.
    if (file.empty()) {
        return Origin::Program;
    }
    return file.find("libstdc++") != std::string_view::npos ? Origin::StandardLibrary : Origin::OtherLibrary;
}

bool IsForProgram(void* caller) {
    // Only a caller in the standard library needs the slow walk up the stack.
    if (const Origin origin = OriginOf(caller); origin != Origin::StandardLibrary) {
        return origin == Origin::Program;
    }
    std::array<void*, 12> stack{};
    void** const end = stack.data() + backtrace(stack.data(), stack.size());
    // Starts at the caller, to pass over the frames of the counting itself, then takes the first
    // one outside the standard library. For a string grown by game code, that is the game code. If
    // all twelve frames run out, the allocation counts as the program's.
    void** const client = std::find_if(std::find(stack.data(), end, caller), end,
                                       [](void* code) { return OriginOf(code) != Origin::StandardLibrary; });
    return client == end || OriginOf(*client) == Origin::Program;
}

void* Counted(void* memory, void* caller) {
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    if (playtest::counter != nullptr && IsForProgram(caller)) {
        playtest::counter->Note();
    }
    return memory;
}

} // namespace

// The array and non-throwing forms end up in these.

void* operator new(std::size_t bytes) {
    return Counted(std::malloc(bytes), __builtin_return_address(0));
}

void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), bytes), __builtin_return_address(0));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*bytes*/) noexcept {
    std::free(memory);
}

#endif
