#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>
#include <utility>

namespace engine {

struct Mesh;

/// Draws a mesh at its node. The material is its own copy.
class MeshRenderer final : public Component {
public:
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    std::shared_ptr<const Mesh> mesh;
    Material material;
};

} // namespace engine
