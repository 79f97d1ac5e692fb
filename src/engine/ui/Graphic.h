#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine::ui {

struct Quad;

/// Something drawn in its node's rectangle. Its mesh is rebuilt only when it, or the rectangle, has changed.
class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    Color GetColor() const { return color_; }
    void SetColor(Color color);

    /// In the node's coordinates, with the node's mesh effects applied.
    const std::vector<Quad>& Quads();
    void InvalidateMesh() { stale_ = true; }

    /// Whether its rectangle takes touches. Decoration does not, so this starts off.
    bool takesHits = false;

protected:
    /// Appends the mesh. The base draws a rectangle of the colour.
    virtual void BuildMesh(std::vector<Quad>& quads);

private:
    Color color_;
    std::vector<Quad> quads_;
    Rect builtFor_;
    bool stale_ = true;
};

/// While it is enabled, rewrites the mesh of the graphic on the same node.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<Quad>& quads) = 0;

    void OnEnable() override { InvalidateGraphic(); }
    void OnDisable() override { InvalidateGraphic(); }

protected:
    void InvalidateGraphic() const;
};

} // namespace engine::ui
