#pragma once

#include "engine/core/Failure.h"

namespace MessagePack {

/// Its text says what was wrong and never quotes the data, which may be secret.
class MessagePackSerializationException : public engine::Failure {
public:
    using Failure::Failure;
};

} // namespace MessagePack
