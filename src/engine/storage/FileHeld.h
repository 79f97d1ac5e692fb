#pragma once

#include "engine/core/Failure.h"

namespace engine {

/// Another program, such as a backup, holds a file that the game keeps, for longer than the game waits for it. The file
/// itself may well be sound.
class FileHeld final : public Failure {
public:
    using Failure::Failure;
};

} // namespace engine
