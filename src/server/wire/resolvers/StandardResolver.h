#pragma once

#include "server/wire/msgpack/IFormatterResolver.h"

namespace MessagePack::Resolvers {

/// Serves booleans, numbers, texts and date-times.
class StandardResolver final : public IFormatterResolver {
public:
    static const StandardResolver& Instance();

    const FormatterBase* GetFormatter(const std::type_info& type) const override;
};

} // namespace MessagePack::Resolvers
