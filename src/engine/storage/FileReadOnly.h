#pragma once

#include "engine/core/Failure.h"

namespace engine {

/// A file that the game keeps can be read, but not written, as when its permissions were changed. It is left alone.
class FileReadOnly final : public Failure {
public:
    using Failure::Failure;
};

} // namespace engine
