#pragma once

namespace playtest {

/// Counts, for as long as it lives, what the project's code on this thread takes from the heap, directly or through the
/// standard library. What other libraries take for themselves, such as the graphics driver, is left out.
///
/// To find out who allocates, set a breakpoint on `playtest::AllocationCounter::Note`.
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

    int Count() const { return count_; }

    [[gnu::noinline]] void Note();

private:
    int count_ = 0;
};

} // namespace playtest
