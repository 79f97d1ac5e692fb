/*
 * Builds the two option sets and looks up formatters through the resolver each points to. Options
 * hold just that pointer, so copies are cheap and the resolver must outlive them.
 */
#include "server/wire/msgpack/MessagePackSerializerOptions.h"

#include "server/wire/msgpack/MessagePackSerializationException.h"
#include "server/wire/resolvers/CompositeResolver.h"
#include "server/wire/resolvers/EngineResolver.h"
#include "server/wire/resolvers/GeneratedResolver.h"
#include "server/wire/resolvers/StandardResolver.h"

namespace MessagePack {

using namespace Resolvers;

MessagePackSerializerOptions MessagePackSerializerOptions::Standard() {
    return {&StandardResolver::Instance()};
}

MessagePackSerializerOptions MessagePackSerializerOptions::WithRecords() {
    // Being static, it is built once, on first use, and outlives the call that returns its
    // address.
    static const CompositeResolver composite(
        {&StandardResolver::Instance(), &GeneratedResolver::Instance(), &EngineResolver::Instance()});
    return {&composite};
}

const FormatterBase& MessagePackSerializerOptions::GetFormatter(const std::type_info& type) const {
    // Null from the resolver becomes a throw, so callers get a reference they need not check.
    if (const FormatterBase* formatter = resolver->GetFormatter(type)) {
        return *formatter;
    }
    throw MessagePackSerializationException(std::string("No formatter is registered for ") + type.name());
}

} // namespace MessagePack
