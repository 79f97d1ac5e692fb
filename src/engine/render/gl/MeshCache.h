#pragma once

#include "engine/render/gl/Geometry.h"

#include <memory>
#include <unordered_map>

namespace engine::gl {

/// Gives a mesh its buffers when it is first drawn, and takes them back when it is gone.
class MeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        Geometry geometry;
        /// Of the box around the mesh.
        Vec3 center{0};
        Vec3 halfSize{0};
    };

    const Entry& Find(const std::shared_ptr<const Mesh>& mesh);
    /// Before each frame, since a new mesh may have the address of an old one.
    void DropExpired();

private:
    std::unordered_map<const Mesh*, Entry> entries_;
};

} // namespace engine::gl
