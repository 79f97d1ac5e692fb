#pragma once

#include "server/wire/msgpack/IFormatterResolver.h"

namespace MessagePack::Resolvers {

/// Serves the engine's vectors and rotations, and arrays of numbers.
class EngineResolver final : public IFormatterResolver {
public:
    static const EngineResolver& Instance();

    const FormatterBase* GetFormatter(const std::type_info& type) const override;
};

} // namespace MessagePack::Resolvers
