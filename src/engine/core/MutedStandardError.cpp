/*
 * Points the process's standard error descriptor at /dev/null and later restores it from a saved
 * duplicate; if no duplicate can be made, both steps are skipped.
 */
#include "engine/core/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedStandardError::MutedStandardError() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (const int nowhere = original_ >= 0 ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1; nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

MutedStandardError::~MutedStandardError() {
    if (original_ >= 0) {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }
}

} // namespace engine
