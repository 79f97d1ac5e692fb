/*
 * Simulates a small particle system and turns it into quads. Enabling it emits the burst; each
 * late frame then moves and ages the particles, drops the expired ones, emits what the rate owes
 * and invalidates the mesh, which is rebuilt from the survivors. Randomness comes from a private
 * generator whose state carries on across restarts.
 */
#include "engine/render/Particles.h"

#include "engine/time/Time.h"
#include "engine/ui/DrawList.h"

namespace engine {
namespace {

/// The last part of its life, over which a particle fades out.
constexpr float FadeShare = 0.35F;

} // namespace

Particles::Particles(Style style) : style_(std::move(style)) {
    // Room for the burst and for one lifetime of steady emission, with a little to spare: a burst
    // of 20 at 10 a second for 2 seconds reserves 42.
    const int mostAlive = style_.burst + Truncate(style_.rate * style_.lifetime) + 2;
    particles_.reserve(static_cast<std::size_t>(mostAlive));
}

std::array<Vec2, 4> Particles::CornersOf(const Particle& particle) const {
    const float aspect = style_.sprite.width > 0 ? style_.sprite.height / style_.sprite.width : 1;
    const float radians = glm::radians(particle.angle);
    const Vec2 right = Vec2(std::cos(radians), std::sin(radians)) * (style_.size / 2);
    // This is `right` turned a quarter counterclockwise, then scaled to the sprite's proportions.
    const Vec2 up = Vec2(-right.y, right.x) * aspect;
    return {-right - up, up - right, right + up, right - up};
}

Color Particles::ColorOf(const Particle& particle) const {
    const float lifeLeft = 1 - particle.age / style_.lifetime;
    // Alpha stays full until the last 0.35 of the life; with 0.175 left it is half.
    return particle.color * GetColor() * Color::White.WithAlpha(Clamp01(lifeLeft / FadeShare));
}

void Particles::OnEnable() {
    Graphic::OnEnable();
    particles_.clear();
    owed_ = 0;
    for (int i = 0; i < style_.burst; ++i) {
        Emit();
    }
    InvalidateMesh();
}

void Particles::OnLateFrame() {
    const float seconds = style_.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    for (Particle& particle : particles_) {
        particle.velocity += style_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Expired particles go before new ones are emitted, so newcomers are first moved and aged in
    // the next frame.
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= style_.lifetime; });
    owed_ += style_.rate * seconds;
    // The fraction carries over: at 30 a second and 60 frames a second, one particle is born every
    // other frame.
    while (owed_ >= 1) {
        --owed_;
        Emit();
    }
    InvalidateMesh();
}

void Particles::BuildMesh(std::vector<ui::Quad>& quads) {
    const auto kind = style_.sprite ? ui::Quad::Kind::Sprite : ui::Quad::Kind::Solid;
    quads.reserve(particles_.capacity());
    for (const Particle& particle : particles_) {
        ui::Quad quad{
            .kind = kind, .corners = CornersOf(particle), .color = ColorOf(particle), .sprite = style_.sprite};
        for (Vec2& corner : quad.corners) {
            corner += Vec2(particle.position);
        }
        quads.push_back(quad);
    }
}

void Particles::Emit() {
    Particle& particle = particles_.emplace_back();
    particle.position = DrawWithin(style_.area / 2.0F);
    particle.velocity = style_.velocity + DrawWithin(style_.scatter);
    particle.spin = Draw() * style_.spin;
    particle.angle = style_.spin == 0 ? 0 : Draw() * 180;
    if (!style_.colors.empty()) {
        // Reuses the state left by the last draw instead of drawing again.
        particle.color = style_.colors[noise_ % style_.colors.size()];
    }
}

float Particles::Draw() {
    // Marsaglia's xorshift.
    noise_ ^= noise_ << 13U;
    noise_ ^= noise_ >> 17U;
    noise_ ^= noise_ << 5U;
    // Read as signed, the 32 bits divided by 2 to the power of 31 fall within -1 to 1.
    return static_cast<float>(static_cast<std::int32_t>(noise_)) / 0x1p31F;
}

Vec3 Particles::DrawWithin(Vec3 reach) {
    return Vec3{Draw(), Draw(), Draw()} * reach;
}

} // namespace engine
