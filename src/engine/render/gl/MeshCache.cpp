/*
 * Uploads a mesh the first time it is asked for, and keeps its buffers and bounding box under its
 * address.
 */
#include "engine/render/gl/MeshCache.h"

namespace engine::gl {

const MeshCache::Entry& MeshCache::Find(const std::shared_ptr<const Mesh>& mesh) {
    if (const auto known = entries_.find(mesh.get()); known != entries_.end()) {
        return known->second;
    }
    // A mesh without vertices gets a box of no size at the origin.
    Vec3 min = mesh->vertices.empty() ? Vec3(0) : mesh->vertices.front().position;
    Vec3 max = min;
    for (const Mesh::Vertex& vertex : mesh->vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Corners at 1 and 5 along an axis give a centre of 3 and a half size of 2.
    Entry entry{mesh, Geometry(*mesh), (min + max) / 2.0F, (max - min) / 2.0F};
    return entries_.emplace(mesh.get(), std::move(entry)).first->second;
}

void MeshCache::DropExpired() {
    std::erase_if(entries_, [](const auto& each) { return each.second.mesh.expired(); });
}

} // namespace engine::gl
