/*
 * Cuts a polygon into triangles by clipping ears. Triangulate keeps a list of the corners still
 * uncut, and ClipFirstEar removes one whose triangle holds no other remaining corner, until three
 * are left. All of it works on indices, so the points themselves never move.
 */
#include "toolkit/triangulation/ear_clipper.h"

#include <cmath>

namespace game::EarClipper {
namespace {

constexpr float kDegreesPerRadian = 57.2957795f;

float Distance(const Vector2z& u, const Vector2z& v) {
    return std::hypot(u.x - v.x, u.z - v.z);
}

/// A corner that turns the other way is no ear. A straight one is, and so is one whose angle is lost to rounding.
bool IsEar(const std::vector<Vector2z>& points, const std::vector<int>& remaining, int a, int b, int c) {
    // The law of cosines gives the angle: for (0, 0), (1, 0), (1, 1) the squares are 2, 1 and 1,
    // so acos(0) is 90 degrees.
    const float ab = Distance(points[a], points[b]);
    const float bc = Distance(points[b], points[c]);
    const float ac = Distance(points[a], points[c]);
    // 180 degrees less the inside angle at b.
    const float angle = std::acos((ac * ac - ab * ab - bc * bc) / (2 * ab * bc)) * kDegreesPerRadian;
    const float turn = Sign(points[a], points[b], points[c]) >= 0 ? 1.0f : -1.0f;
    // Written as a negation so that NaN passes: acos of a value just above 1 is NaN, which `>= 0`
    // would reject.
    return !(angle * turn < 0) && std::ranges::none_of(remaining, [&](int k) {
        return k != a && k != b && k != c && IntersectsTriangle2(points[a], points[b], points[c], points[k]);
    });
}

/// False when there is none.
bool ClipFirstEar(const std::vector<Vector2z>& points, std::vector<int>& remaining, std::vector<int>& result) {
    const std::size_t count = remaining.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int a = remaining[i];
        const int b = remaining[(i + 1) % count];
        const int c = remaining[(i + 2) % count];
        if (!IsEar(points, remaining, a, b, c)) continue;
        result.insert(result.end(), {a, b, c});
        // Indices are unique, so exactly one goes. `count` is stale from here on, which is why the
        // search returns and starts afresh.
        std::erase(remaining, b);
        return true;
    }
    return false;
}

}  // namespace

std::vector<int> Triangulate(const std::vector<Vector2z>& points) {
    if (points.size() < 3) return {};
    std::vector<int> remaining;
    for (int i = 0; i < std::ssize(points); ++i) remaining.push_back(i);

    std::vector<int> result;
    while (remaining.size() > 3) {
        if (!ClipFirstEar(points, remaining, result)) break;
    }
    // Needs the check for three points above. Five points that clip fully give two ears and this
    // triangle, nine indices in all.
    result.insert(result.end(), remaining.begin(), remaining.begin() + 3);
    // Flips the winding of every triangle: a square's 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2, 1, 0.
    std::ranges::reverse(result);
    return result;
}

float Sign(const Vector2z& p1, const Vector2z& p2, const Vector2z& p3) {
    // A cross product, equal to twice the signed area.
    return (p1.x - p3.x) * (p2.z - p3.z) - (p2.x - p3.x) * (p1.z - p3.z);
}

bool IntersectsTriangle(const Vector2z& A, const Vector2z& B, const Vector2z& C, const Vector2z& P) {
    // Zero counts as not negative, so it agrees with the positive signs of a counter-clockwise
    // triangle but not with the negative ones of a clockwise one.
    const bool isNegative = Sign(P, A, B) < 0;
    return (Sign(P, B, C) < 0) == isNegative && (Sign(P, C, A) < 0) == isNegative;
}

bool IntersectsTriangle2(const Vector2z& A, const Vector2z& B, const Vector2z& C, const Vector2z& P) {
    // Zero is a case of its own here, so a corner that merely touches an edge does not block an
    // ear.
    const auto side = Sign(A, B, P) <=> 0;
    return (Sign(B, C, P) <=> 0) == side && (Sign(C, A, P) <=> 0) == side;
}

}  // namespace game::EarClipper
