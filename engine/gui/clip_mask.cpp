/*
 * Turns the mask's rounded rectangle into a convex outline on the screen and narrows the inherited
 * clip to it. Drawing and pressing then see only the resulting region.
 */
#include "engine/gui/clip_mask.h"

#include <array>

#include "engine/assets/describe.h"

namespace engine {
namespace {

constexpr int kCornerSteps = 8;

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
    // A radius of 60 on a 100 x 40 rectangle becomes 20; a negative one becomes 0, which leaves
    // four plain corners.
    radius = std::max(0.0f, std::min({radius, rect.width / 2, rect.height / 2}));
    const Rect core = Inset(rect, Vec4(radius));
    // Anticlockwise from the top right, to match the angles below: corner 0 sweeps 0 to 90
    // degrees, corner 1 goes on to 180.
    const std::array centers{core.Max(), Vec2(core.x, core.Max().y), core.Min(), Vec2(core.Max().x, core.y)};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= (radius > 0 ? kCornerSteps : 0); ++step) {
            const float angle = (corner + static_cast<float>(step) / kCornerSteps) * kPi / 2;
            outline.push_back(centers[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return outline;
}

}  // namespace

void ClipMask::Describe(Schema<ClipMask>& schema) {
    schema.Field("cornerRadius", &ClipMask::cornerRadius);
}

void ClipMask::Affect(Inherited& inherited) const {
    const Mat4 toScreen = inherited.nudge * transform().LocalToWorld();
    std::vector<Vec2> outline = RoundedOutline(rectTransform().LocalRect(), cornerRadius);
    for (Vec2& point : outline) point = TransformPoint(toScreen, {point, 0});

    // A copy, so that the outer mask's region stays as it is for its other children.
    region = inherited.clip ? *inherited.clip : ClipRegion();
    region.Intersect(outline);
    // Points into this component, so it holds only while the mask lives and until its next Affect.
    inherited.clip = &region;
}

}  // namespace engine
