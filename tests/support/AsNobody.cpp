/*
 * Lends the process another effective user for an object's lifetime, and does nothing unless it
 * starts as root.
 */
#include "support/AsNobody.h"

#include <unistd.h>

#include <system_error>

namespace support {
namespace {

constexpr uid_t Nobody = 65534;

void Check(int result, const char* what) {
    if (result != 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

} // namespace

AsNobody::AsNobody(const std::vector<std::string>& paths) {
    if (geteuid() != 0) {
        return;
    }
    // Ownership goes first, since nobody could not give files away; the group id of -1 leaves the
    // group unchanged.
    for (const std::string& path : paths) {
        Check(chown(path.c_str(), Nobody, static_cast<gid_t>(-1)), "cannot give a path to nobody");
    }
    Check(seteuid(Nobody), "cannot become nobody");
    isSwitched_ = true;
}

AsNobody::~AsNobody() {
    if (isSwitched_) {
        static_cast<void>(seteuid(0));
    }
}

} // namespace support
