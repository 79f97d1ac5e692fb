/*
 * Chains several resolvers into one, so that a caller can look up a formatter without knowing
 * which resolver has it.
 */
#pragma once

#include "server/wire/msgpack/IFormatterResolver.h"

#include <utility>
#include <vector>

namespace MessagePack::Resolvers {

/// Asks its resolvers in order, and takes the first answer.
class CompositeResolver final : public IFormatterResolver {
public:
    explicit CompositeResolver(std::vector<const IFormatterResolver*> resolvers) : resolvers_(std::move(resolvers)) {}

    // Order decides when two resolvers know the same type; null means that none does.
    const FormatterBase* GetFormatter(const std::type_info& type) const override {
        for (const IFormatterResolver* resolver : resolvers_) {
            if (const FormatterBase* formatter = resolver->GetFormatter(type)) {
                return formatter;
            }
        }
        return nullptr;
    }

private:
    // The pointers are not owned, so the resolvers must outlive this object.
    std::vector<const IFormatterResolver*> resolvers_;
};

} // namespace MessagePack::Resolvers
