/*
 * Builds up a map from dialog name to whether it was ever on top, one snapshot per call, from
 * which the unseen names are read.
 */
#include "support/DialogCensus.h"

#include "engine/scene/Scene.h"
#include "foundation/dialog/DialogOpenClose.h"

namespace support {

void DialogCensus::Take(Node topFilter) {
    engine::Scene::Visit([&](Node node) {
        if (node.Get<DialogOpenClose>()) {
            // Indexing enters a new name as false, and the OR keeps an earlier true.
            seen_[node.Name()] |= topFilter && topFilter.Parent() == node;
        }
    });
}

std::vector<std::string> DialogCensus::Unseen() const {
    std::vector<std::string> names;
    for (const auto& [name, seen] : seen_) {
        if (!seen) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace support
