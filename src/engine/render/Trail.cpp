/*
 * Records where the node is drawn, oldest point first, ageing and dropping points each late frame
 * before adding the newest.
 */
#include "engine/render/Trail.h"

#include "engine/render/RenderOffset.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr std::size_t MaxPoints = 128;
/// Points nearer than this would give the ribbon no direction.
constexpr float LeastStep = 0.001F;

} // namespace

void Trail::OnCreate() {
    points_.reserve(MaxPoints);
}

void Trail::OnLateFrame() {
    for (Point& point : points_) {
        point.age += Time::Delta();
    }
    std::erase_if(points_, [this](const Point& point) { return point.age > time; });

    const Vec3 position = RenderOffset::DrawnPosition(GetNode());
    // A resting node adds nothing, so its trail runs out as the old points expire.
    if (!points_.empty() && glm::distance(points_.back().position, position) < LeastStep) {
        return;
    }
    // Dropping the oldest keeps within the reserved memory.
    if (points_.size() == MaxPoints) {
        points_.erase(points_.begin());
    }
    points_.push_back({position});
}

} // namespace engine
