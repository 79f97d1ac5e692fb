#pragma once

#include "server/wire/msgpack/IMessagePackFormatter.h"

#include <typeinfo>

namespace MessagePack {

class IFormatterResolver {
public:
    virtual ~IFormatterResolver() = default;

    /// The `IMessagePackFormatter` of the type, or null when this resolver does not serve it.
    virtual const FormatterBase* GetFormatter(const std::type_info& type) const = 0;
};

} // namespace MessagePack
