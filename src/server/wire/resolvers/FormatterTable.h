#pragma once

#include "server/wire/msgpack/IMessagePackFormatter.h"

#include <typeindex>
#include <unordered_map>

namespace MessagePack::Resolvers {

/// Finds, among the given formatter classes, the one for a type. Each is made on its first request and kept.
template <class... Entries>
class FormatterTable {
public:
    static const FormatterBase* Find(const std::type_info& type) {
        static const std::unordered_map<std::type_index, const FormatterBase* (*)()> table{
            {typeid(typename Entries::Value), &Cached<Entries>}...};
        const auto found = table.find(type);
        return found != table.end() ? found->second() : nullptr;
    }

private:
    template <class Formatter>
    static const FormatterBase* Cached() {
        static const Formatter formatter{};
        return &formatter;
    }
};

} // namespace MessagePack::Resolvers
