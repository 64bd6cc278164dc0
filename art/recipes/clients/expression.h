#pragma once

// One set of curves drives the sculpt, the blend shapes, the maps and the make-up regions, so they always agree.
// The face is about 2 wide with its origin mid-head; curves describe the +x half as seen from the front.

#include <array>
#include <string>

#include "art/toolkit/picture/fields.h"

namespace art::clients {

/// Eyes lie above this height and the mouth below it.
inline constexpr float kMidFace = -0.4f;

inline Vec2 Mirrored(Vec2 point) {
    return {std::abs(point.x), point.y};
}

/// A mouth cut from top to bottom at one x.
struct LipHeights {
    float across = 0;  ///< 0 in the middle, 1 at a corner.
    float top = 0;
    float upper = 0;  ///< The lips part from here...
    float lower = 0;  ///< ...to here.
    float bottom = 0;
};

struct Mouth {
    LipHeights At(float x) const;
    /// Signed distance from the outline of both lips.
    float Outline(Vec2 point) const;
    /// How far the lips stand out of the face.
    float Relief(Vec2 point) const;
    bool operator==(const Mouth&) const = default;

    float height = -0.715f;
    float halfWidth = 0.285f;
    float cornerLift = 0.068f;
    float gap = 0.048f;
    float gapReach = 0.93f;  ///< Of the half width.
    float upperLip = 0.098f;
    float lowerLip = 0.12f;
    float pucker = 0;
};

/// Where a point of the face lies with respect to the eye or the mouth nearest to it. Each is a signed distance, so
/// blending the edges of two expressions moves a lid or a lip instead of showing both faintly.
struct Edges {
    float above = 0;  ///< How far above the opening's upper edge.
    float below = 0;  ///< How far below its lower edge.
    float liner = 0;  ///< Thickness of the lash line; negative where there is none.
};

struct Expression {
    /// How this expression moves a point of the resting face.
    Vec3 Shift(Vec2 point) const;
    Edges EdgesAt(Vec2 point) const;

    std::string name;
    Path upperLid;  ///< From the inner corner to the outer.
    Path lowerLid;
    Mouth mouth;
    Vec2 browLift;  ///< Of the inner and the outer end.
    float cheekLift = 0;
};

/// The resting smile, then "Closed", "Pout", "Delight" and "Dismay": the order in which the Face shader finds them.
const std::array<Expression, 5>& Expressions();
inline const Expression& Smile() {
    return Expressions()[0];
}
inline const Expression& EyesClosed() {
    return Expressions()[1];
}

}  // namespace art::clients
