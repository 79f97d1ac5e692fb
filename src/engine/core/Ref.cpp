#include "engine/core/Ref.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

/// Counters are reused but never freed, so a reference can always ask its own, even after its run has ended.
struct CounterPool {
    std::deque<std::uint64_t> counters;
    std::vector<std::uint64_t*> unused;
};

CounterPool& Pool() {
    static CounterPool pool;
    return pool;
}

std::uint64_t* TakeCounter() {
    CounterPool& pool = Pool();
    if (pool.unused.empty()) {
        return &pool.counters.emplace_back();
    }
    std::uint64_t* counter = pool.unused.back();
    pool.unused.pop_back();
    return counter;
}

} // namespace

Referable::Referable() : generation_(TakeCounter()) {}

Referable::~Referable() {
    ++*generation_;
    Pool().unused.push_back(generation_);
}

} // namespace engine
