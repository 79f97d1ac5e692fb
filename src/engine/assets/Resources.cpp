/*
 * Keeps a table from path to maker and made asset. Registering only stores the maker; the first
 * load of the right type runs it, and later loads share the result.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Format.h"
#include "engine/core/RunLocal.h"

#include <map>

namespace engine::Resources {
namespace {

struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> asset;
};

RunLocal<std::map<std::string, Entry, std::less<>>> entries;

} // namespace

void detail::Register(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make) {
    // The null asset makes the next load build afresh, while earlier holders keep the old one.
    entries->insert_or_assign(std::move(path), Entry{type, std::move(make), nullptr});
}

std::shared_ptr<void> detail::Load(std::string_view path, std::type_index type) {
    const auto found = entries->find(path);
    // The type must match exactly, because the caller casts the untyped pointer back without a
    // check.
    if (found == entries->end() || found->second.type != type) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.asset) {
        entry.asset = entry.make();
    }
    return entry.asset;
}

void ThrowMissing(std::string_view path) {
    throw std::logic_error(Format("there is no resource \"{0}\" of the type asked for", path));
}

} // namespace engine::Resources
