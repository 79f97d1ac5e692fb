#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Small sprites that fly, spin and fade, in the node's own coordinates. Under a canvas they are part of the UI;
/// elsewhere they face the camera. They start anew each time the component is enabled, and their draws leave the
/// game's random generator alone.
class Particles final : public ui::Graphic {
public:
    struct Style {
        Sprite sprite;
        /// Each particle takes one of these.
        std::vector<Color> colors{Color::White};
        /// So many at once, and then so many each second.
        int burst = 20;
        float rate = 0;
        float lifetime = 1;
        float size = 1;
        /// The box about the origin in which they are born.
        Vec3 area{0};
        Vec3 velocity{0};
        /// Each component of the velocity varies by up to this much either way.
        Vec3 scatter{1};
        Vec3 gravity{0};
        /// The greatest spin, in degrees a second.
        float spin = 0;
        bool unscaledTime = false;
    };

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float angle = 0;
        float spin = 0;
        float age = 0;
        Color color;
    };

    explicit Particles(Style style);

    const Sprite& GetSprite() const { return style_.sprite; }
    std::span<const Particle> Alive() const { return particles_; }
    /// About the particle's position, in the order of a quad's corners.
    std::array<Vec2, 4> CornersOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    void OnEnable() override;
    void OnLateFrame() override;

private:
    void BuildMesh(std::vector<ui::Quad>& quads) override;
    void Emit();
    /// In -1..1.
    float Draw();
    Vec3 DrawWithin(Vec3 reach);

    Style style_;
    std::vector<Particle> particles_;
    /// The fraction of a particle that the rate owes.
    float owed_ = 0;
    std::uint32_t noise_ = 0x2545F491;
};

} // namespace engine
