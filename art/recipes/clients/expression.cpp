/*
 * Describes the face's expressions as functions of a point on the resting face seen from the
 * front. Shift tells how far the skin there moves, and EdgesAt how far it then lies from the edges
 * of eye or mouth. EdgesAt applies Shift first, so the drawn edges follow the moved skin.
 * Everything about the mouth rests on the lip heights from Mouth::At, and a default Mouth is the
 * resting one from which movement is measured.
 */
#include "art/recipes/clients/expression.h"

namespace art::clients {
namespace {

constexpr float kFar = 0.2f;  ///< An edge this far away leaves no mark.
constexpr float kFaceHalfWidth = 1;

Path Lid(Vec2 innerPull, Vec2 outerPull) {
    // All lids share these two corners and only the pulls differ, so an upper and a lower lid
    // always meet.
    return Bezier({0.205f, -0.175f}, innerPull, outerPull, {0.705f, -0.065f}, 12);
}

/// The distance above a lid that goes straight on beyond its ends.
float HeightOver(Vec2 point, const Path& lid) {
    const PathPoint nearest = Nearest(point, lid);
    if (nearest.t > 0 && nearest.t < 1) return std::copysign(nearest.distance, nearest.side);
    // Past either end the first or last segment is extended as a line. Lids run towards larger x,
    // so the normal used below points up and the sign agrees with that of the curve.
    const std::size_t end = nearest.t <= 0 ? 0 : lid.size() - 2;
    const Vec2 along = Normalize(lid[end + 1] - lid[end]);
    return Dot(point - lid[end], {-along.y, along.x});
}

Edges EyeEdges(Vec2 point, const Expression& expression) {
    const Path& lid = expression.upperLid;
    // The lash line thickens from 0.007 at the inner corner to 0.041 at 0.65 of the lid. Beyond
    // the corners it tapers away: after about 0.012 on the inside, but only after 0.055 on the
    // outside, which leaves a small flick.
    const float thickness = 0.007f + 0.034f * SmoothStep(0, 0.65f, Nearest(point, lid).t);
    const float pastInner = Dot(point - lid[0], Normalize(lid[0] - lid[1]));
    const float pastOuter = Dot(point - lid.back(), Normalize(lid.back() - lid[lid.size() - 2]));
    return {HeightOver(point, lid), -HeightOver(point, expression.lowerLid),
            std::min({thickness, 0.007f - 0.6f * pastInner, 0.022f - 0.4f * pastOuter})};
}

/// Skin follows the nearest parts of the lips' edges, and less the further it is from them.
Vec2 MouthShift(Vec2 point, const Mouth& mouth) {
    constexpr int kSamples = 12;
    const Mouth rest;
    if (point.y > kMidFace || mouth == rest) return {};
    Vec2 sum;
    float total = 0;
    for (int i = -kSamples; i <= kSamples; ++i) {
        // The sine crowds the samples towards the corners of the mouth, where the lips' edges turn
        // most sharply.
        const float across = std::sin(kPi / 2 * i / kSamples);
        const LipHeights restingLips = rest.At(across * rest.halfWidth);
        const LipHeights lips = mouth.At(across * mouth.halfWidth);
        for (const auto edge : {&LipHeights::top, &LipHeights::bottom}) {
            const Vec2 from(across * rest.halfWidth, restingLips.*edge);
            // The 0.03 keeps the weight finite for a point lying exactly on a sample.
            const float weight = 1 / Square(LengthSquared(point - from) + Square(0.03f));
            sum += (Vec2(across * mouth.halfWidth, lips.*edge) - from) * weight;
            total += weight;
        }
    }
    // Zero within the ellipse round the resting mouth, so the skin there moves in full and the
    // fading starts outside.
    const float distance =
        std::max(EllipseDistance(point - Vec2(0, rest.height), {rest.halfWidth + 0.03f, 0.17f}), 0.0f);
    return sum / total * Bell(distance, 0.24f) * SmoothStep(-0.44f, -0.62f, point.y);
}

float BrowShift(Vec2 point, Vec2 lift) {
    const float x = std::abs(point.x);
    // `lift.x` moves the inner end of the brow and `lift.y` the outer. Dismay's 0.15 and -0.03
    // raise the one and lower the other.
    return Lerp(lift.x, lift.y, SmoothStep(0.12f, 0.75f, x)) * SmoothStep(0.13f, 0.27f, point.y) *
           SmoothStep(0.85f, 0.42f, point.y) * SmoothStep(0.95f, 0.78f, x);
}

}  // namespace

LipHeights Mouth::At(float x) const {
    const float across = std::abs(x) / halfWidth;
    // Beyond the corners `across` passes 1. Without the clamp, a fractional power of a negative
    // number would give NaN.
    const float span = std::max(1 - Square(across), 0.0f);
    const float parting = std::pow(std::max(1 - Square(across / gapReach), 0.0f), 0.75f);
    const float tubercle = 0.004f * Bell(across, 0.22f);
    const float upper = height + cornerLift * Square(across) - tubercle;
    const float lower = upper - gap * parting + tubercle;
    // For Delight, the middle has top -0.631, upper -0.694, lower -0.85 and bottom -0.952. At the
    // corner all four meet at about -0.605, lifted by 0.085.
    return {across, upper + upperLip * span - 0.019f * Bell(across, 0.16f), upper, lower,
            upper - gap * std::pow(span, 0.8f) - lowerLip * std::pow(span, 0.62f)};
}

float Mouth::Outline(Vec2 point) const {
    const LipHeights lips = At(point.x);
    // Negative only below the top edge, above the bottom one and between the corners, as the
    // largest of the three decides.
    return std::max(
        {point.y - lips.top, (lips.bottom - point.y) * Lerp(1, 0.7f, lips.across), (lips.across - 1) * halfWidth});
}

float Mouth::Relief(Vec2 point) const {
    const LipHeights lips = At(point.x);
    const float swell = 0.034f * Bell(point.y - Lerp(lips.upper, lips.top, 0.55f), 0.046f) +
                        0.046f * Bell(point.y - Lerp(lips.lower, lips.bottom, 0.48f), 0.056f);
    return SmoothStep(1.15f, 0.1f, lips.across) * swell + pucker * Bell(point, {0, height}, {0.24f, 0.19f});
}

Vec3 Expression::Shift(Vec2 point) const {
    const float cheek = cheekLift * Bell(Mirrored(point), {0.52f, -0.5f}, {0.22f, 0.14f});
    const Vec2 shift = MouthShift(point, mouth) + Vec2(0, BrowShift(point, browLift) + cheek);
    // The depth is the relief at rest minus the new relief where the skin ends up, so a fuller lip
    // or a raised cheek comes out towards -z, the way she faces.
    return {shift, Mouth().Relief(point) - mouth.Relief(point + shift) - cheek};
}

Edges Expression::EdgesAt(Vec2 point) const {
    // A blank band keeps the eyes' edges from blending into the mouth's.
    if (std::abs(point.y - kMidFace) < 0.06f || std::abs(point.x) > kFaceHalfWidth) return {kFar, kFar, -kFar};
    // Mirroring comes after the shift, so one pair of lids on the positive side serves both eyes.
    const Vec2 moved = Mirrored(point + Vec2(Shift(point)));
    if (point.y > kMidFace) return EyeEdges(moved, *this);

    const LipHeights lips = mouth.At(std::min(moved.x, 1.2f * mouth.halfWidth));
    // Closes the mouth past its corners by pushing both edges outwards. With Delight's halfWidth
    // of 0.325 it starts at 0.309 and reaches 0.02 at x = 0.389.
    const float sealed = 0.25f * std::max(moved.x - 0.95f * mouth.halfWidth, 0.0f);
    return {moved.y - lips.upper + sealed, lips.lower - moved.y + sealed, -kFar};
}

const std::array<Expression, 5>& Expressions() {
    static const Path restingLower = Lid({0.32f, -0.195f}, {0.60f, -0.275f});
    // Used for both lids of Closed, which leaves no opening between them.
    static const Path shut = Lid({0.33f, -0.24f}, {0.57f, -0.225f});
    // Fields left out keep their defaults, so Smile and Closed have the resting mouth and
    // MouthShift returns early for them.
    static const std::array<Expression, 5> expressions{{
        {.name = "Smile", .upperLid = Lid({0.235f, 0.105f}, {0.57f, 0.155f}), .lowerLid = restingLower},
        {.name = "Closed", .upperLid = shut, .lowerLid = shut},
        {.name = "Pout",
         .upperLid = Lid({0.25f, 0.04f}, {0.57f, 0.085f}),
         .lowerLid = restingLower,
         .mouth = {.height = -0.725f,
                   .halfWidth = 0.195f,
                   .cornerLift = 0.014f,
                   .gap = 0.026f,
                   .gapReach = 0.36f,
                   .upperLip = 0.122f,
                   .lowerLip = 0.125f,
                   .pucker = 0.08f},
         .browLift = {0.035f, 0.02f}},
        {.name = "Delight",
         .upperLid = Lid({0.235f, 0.11f}, {0.57f, 0.16f}),
         .lowerLid = Lid({0.32f, -0.165f}, {0.60f, -0.225f}),
         .mouth = {.height = -0.69f,
                   .halfWidth = 0.325f,
                   .cornerLift = 0.085f,
                   .gap = 0.16f,
                   .upperLip = 0.082f,
                   .lowerLip = 0.098f},
         .browLift = {0.065f, 0.04f},
         .cheekLift = 0.03f},
        {.name = "Dismay",
         .upperLid = Lid({0.215f, 0.17f}, {0.52f, 0.14f}),
         .lowerLid = restingLower,
         .mouth = {.height = -0.70f,
                   .halfWidth = 0.235f,
                   .cornerLift = -0.105f,
                   .gap = 0.115f,
                   .upperLip = 0.085f,
                   .lowerLip = 0.1f},
         .browLift = {0.15f, -0.03f}},
    }};
    return expressions;
}

}  // namespace art::clients
