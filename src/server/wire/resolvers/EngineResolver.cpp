/*
 * Supplies formatters for vectors, rotations and lists of `int` and `float`. `GetFormatter` looks
 * the type up in a table built from the listed classes, and one template handles the three engine
 * types, taking the number of components from `length()`.
 */
#include "server/wire/resolvers/EngineResolver.h"

#include "engine/core/Math.h"
#include "server/wire/formatters/ListFormatter.h"
#include "server/wire/resolvers/FormatterTable.h"

namespace MessagePack::Resolvers {
namespace {

/// A vector travels as the array of its components.
template <class Vector>
class VectorFormatter final : public IMessagePackFormatter<Vector> {
public:
    void Serialize(MessagePackWriter& writer, const Vector& value,
                   const MessagePackSerializerOptions& /*options*/) const override {
        writer.WriteArrayHeader(Vector::length());
        for (int axis = 0; axis < Vector::length(); ++axis) {
            writer.WriteSingle(value[axis]);
        }
    }

    // The array's own count drives the loop, so the reader ends up behind the whole array even
    // when it is longer than the vector. For a `Vec2` and a count of 3, two components are read
    // and the third is skipped.
    Vector Deserialize(MessagePackReader& reader, const MessagePackSerializerOptions& /*options*/) const override {
        Vector value;
        const auto count = static_cast<int>(reader.ReadArrayHeader());
        for (int axis = 0; axis < count; ++axis) {
            if (axis < Vector::length()) {
                value[axis] = reader.ReadSingle();
            } else {
                reader.Skip();
            }
        }
        return value;
    }
};

using Table =
    FormatterTable<VectorFormatter<engine::Vec2>, VectorFormatter<engine::Vec3>, VectorFormatter<engine::Quat>,
                   Formatters::ListFormatter<int>, Formatters::ListFormatter<float>>;

} // namespace

const EngineResolver& EngineResolver::Instance() {
    static const EngineResolver instance;
    return instance;
}

const FormatterBase* EngineResolver::GetFormatter(const std::type_info& type) const {
    // Null for a type outside the table, which lets a `CompositeResolver` go on to its next
    // resolver.
    return Table::Find(type);
}

} // namespace MessagePack::Resolvers
