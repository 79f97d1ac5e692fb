#pragma once

#include "server/wire/msgpack/IFormatterResolver.h"

namespace MessagePack::Resolvers {

/// Serves the server's records with their lists, their two enumerations and their union.
class GeneratedResolver final : public IFormatterResolver {
public:
    static const GeneratedResolver& Instance();

    const FormatterBase* GetFormatter(const std::type_info& type) const override;
};

} // namespace MessagePack::Resolvers
