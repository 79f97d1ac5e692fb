/*
 * Finds the per-user data folder, makes it if need be, and holds it through a `flock` on the
 * folder's own descriptor, which stays open as long as the object lives.
 */
#include "engine/storage/DataFolder.h"

#include "engine/core/Failure.h"
#include "engine/core/Format.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both give an empty path, which is not absolute either.
fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

} // namespace

std::string DataFolder::DefaultPath(std::string_view name) {
    if (const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / name;
    }
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / name;
    }
    throw Failure("there is no home folder to save in; name one with --data-dir");
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    std::error_code error;
    // True only when the folder was made just now, so one that was already there keeps its
    // permissions.
    if (fs::create_directories(path_, error)) {
        fs::permissions(path_, fs::perms::owner_all, error);
    }
    // Close-on-exec, or a program started from this one would inherit the descriptor and keep the
    // lock alive.
    descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        const std::error_code reason = error ? error : std::error_code(errno, std::generic_category());
        throw Failure(Format("cannot use the data folder {0}: {1}", path_, reason.message()));
    }
    // A file system without locks gives another error, and is let through.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(descriptor_);
        throw Failure(Format("another copy is already running on the data folder {0}", path_));
    }
}

DataFolder::~DataFolder() {
    close(descriptor_);
}

std::string DataFolder::PathOf(std::string_view file) const {
    // An absolute `file` would replace the folder rather than be joined to it.
    return fs::path(path_) / file;
}

} // namespace engine
