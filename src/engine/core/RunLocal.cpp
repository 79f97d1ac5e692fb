#include "engine/core/RunLocal.h"

#include <utility>

namespace engine {
namespace {

RunLocalBase* newest = nullptr;

} // namespace

void RunLocalBase::EnlistForReset() {
    older_ = std::exchange(newest, this);
}

void RunLocalBase::ResetAll() {
    // A destructor may use another static and so enlist it anew; it is then the next to go.
    while (newest != nullptr) {
        std::exchange(newest, newest->older_)->Reset();
    }
}

} // namespace engine
