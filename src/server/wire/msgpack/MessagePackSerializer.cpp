/*
 * Keeps one set of default options per run and falls back to the standard ones while none has been
 * set.
 */
#include "server/wire/msgpack/MessagePackSerializer.h"

#include "engine/core/RunLocal.h"

namespace MessagePack {
namespace {

engine::RunLocal<std::optional<MessagePackSerializerOptions>> defaultOptions;

} // namespace

MessagePackSerializerOptions MessagePackSerializer::DefaultOptions() {
    return defaultOptions->value_or(Options::Standard());
}

void MessagePackSerializer::SetDefaultOptions(Options options) {
    *defaultOptions = options;
}

} // namespace MessagePack
