#include "toolkit/triangulation/ear_clipper.h"

namespace game::EarClipper {
namespace {

// The sign alone decides: an angle worked out from the sides' lengths rounds to straight at a slight dent, and the
// triangle cut there would lie outside the polygon.
bool IsEar(const std::vector<Vector2z>& points, const std::vector<int>& remaining, int a, int b, int c) {
    return Sign(points[a], points[b], points[c]) >= 0 && std::ranges::none_of(remaining, [&](int k) {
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
    result.insert(result.end(), remaining.begin(), remaining.begin() + 3);
    std::ranges::reverse(result);
    return result;
}

float Sign(const Vector2z& p1, const Vector2z& p2, const Vector2z& p3) {
    return (p1.x - p3.x) * (p2.z - p3.z) - (p2.x - p3.x) * (p1.z - p3.z);
}

bool IntersectsTriangle(const Vector2z& A, const Vector2z& B, const Vector2z& C, const Vector2z& P) {
    const bool isNegative = Sign(P, A, B) < 0;
    return (Sign(P, B, C) < 0) == isNegative && (Sign(P, C, A) < 0) == isNegative;
}

bool IntersectsTriangle2(const Vector2z& A, const Vector2z& B, const Vector2z& C, const Vector2z& P) {
    const auto side = Sign(A, B, P) <=> 0;
    return (Sign(B, C, P) <=> 0) == side && (Sign(C, A, P) <=> 0) == side;
}

}  // namespace game::EarClipper
