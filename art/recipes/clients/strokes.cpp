// How each kind of make-up is put on. The same strokes give the tool's flight, as an animation clip, and the map of
// when the colour reaches each point of the face, so the colour always appears under the tool.

#include <fmt/format.h>

#include "art/baker/recipe.h"
#include "art/recipes/clients/face_maps.h"
#include "art/recipes/clients/head.h"
#include "art/recipes/clients/skeleton.h"

namespace art::clients {
namespace {

// Seconds into a pose. The acting in data/Animations/Client/ is timed to these and to the strokes.
constexpr float kSweepStart = 0.4f;
constexpr float kSweepEnd = 3.3f;
constexpr float kToolGone = 3.5f;
constexpr float kKeysPerSecond = 30;

constexpr int kOrderSize = 256;
constexpr int kStampsPerStroke = 80;
constexpr float kLatestOrder = 0.9f;  ///< Leaves the softest make-up time to settle before the sweep ends.
constexpr float kHop = 0.3f;          ///< How far the tool lifts between strokes.
const Vec3 kOffScreen(3.4f, -2.2f, -2);

/// The tool touches the face along `path` from `start` to `end` seconds.
struct Stroke {
    /// `progress` in 0..1. The tool gathers speed and slows down, but never quite rests.
    Vec2 At(float progress) const { return Spline(path, Lerp(progress, SmoothStep(0, 1, progress), 0.6f)); }

    float start;
    float end;
    Path path;
};

struct Application {
    std::string name;
    float radius;  ///< Of the tool's mark.
    float bleed;   ///< Units a second at which colour creeps on to where the tool did not reach.
    float toolScale;
    float lift;  ///< Of the tool's tip off the skin.
    const Expression& expression;
    std::vector<Stroke> strokes;
};

/// The right side of the face, and then the left.
std::vector<Stroke> EachSide(const Path& path) {
    Path mirrored = path;
    for (Vec2& point : mirrored) point.x = -point.x;
    return {{0.6f, 1.65f, path}, {1.95f, 3, mirrored}};
}

Path CheekSwirl() {
    Path swirl;
    for (int i = 0; i <= 16; ++i) {
        swirl.push_back(Vec2(0.56f, -0.44f) + Direction(200 + 50 * i) * Vec2(0.14f, 0.09f) * (0.5f + i / 24.0f));
    }
    return swirl;
}

/// In the order of the region masks' channels.
std::array<Application, 4> Applications() {
    // clang-format off
    const std::vector<Stroke> mask{
        {0.6f, 1.45f, {{0.72f, 0.25f}, {0.38f, 0.43f}, {0, 0.45f}, {-0.38f, 0.43f}, {-0.72f, 0.2f}, {-0.76f, -0.22f},
                       {-0.5f, -0.44f}, {-0.22f, -0.42f}}},
        {1.6f, 2.3f, {{0, 0.2f}, {0, -0.14f}, {0.1f, -0.42f}, {0.45f, -0.44f}, {0.74f, -0.3f}, {0.77f, 0.02f}}},
        {2.45f, 3, {{0.64f, -0.58f}, {0.4f, -0.8f}, {0, -0.95f}, {-0.4f, -0.8f}, {-0.64f, -0.58f}}}};
    const std::vector<Stroke> lips{
        {0.6f, 1.5f, {{-0.25f, -0.65f}, {-0.11f, -0.65f}, {0, -0.665f}, {0.11f, -0.65f}, {0.25f, -0.65f}}},
        {1.7f, 2.45f, {{0.24f, -0.71f}, {0.13f, -0.795f}, {0, -0.82f}, {-0.13f, -0.795f}, {-0.24f, -0.71f}}},
        {2.5f, 2.9f, {{-0.2f, -0.75f}, {0, -0.83f}, {0.2f, -0.75f}}}};
    const Path lid{{0.27f, -0.1f}, {0.46f, -0.12f}, {0.67f, -0.03f}, {0.5f, 0.03f}, {0.3f, 0.03f}, {0.4f, 0.15f},
                   {0.58f, 0.16f}, {0.77f, 0.06f}};
    //                 radius bleed  scale  lift
    return {{{"face",   0.2f,  0.12f, 1,     0,     Smile(),          mask},
             {"lips",   0.06f, 0.04f, 0.8f,  0,     Expressions()[2], lips},
             {"cheeks", 0.1f,  0.5f,  0.9f,  0.03f, Smile(),          EachSide(CheekSwirl())},
             {"eyes",   0.09f, 0.15f, 1,     0,     Smile(),          EachSide(lid)}}};
    // clang-format on
}

/// The value of _Sweep at which the colour reaches each point.
std::function<float(Vec2)> Order(const Application& application) {
    std::vector<Vec3> stamps;  // Where, and when.
    for (const Stroke& stroke : application.strokes) {
        for (int i = 0; i <= kStampsPerStroke; ++i) {
            const float progress = static_cast<float>(i) / kStampsPerStroke;
            stamps.emplace_back(stroke.At(progress), Lerp(stroke.start, stroke.end, progress));
        }
    }
    return [stamps, &application](Vec2 point) {
        float time = kSweepEnd;
        for (const Vec3& stamp : stamps) {
            const float beyond = std::max(Distance(point, Vec2(stamp)) - application.radius, 0.0f);
            time = std::min(time, stamp.z + beyond / application.bleed);
        }
        return std::min(InverseLerp(kSweepStart, kSweepEnd, time), kLatestOrder);
    };
}

Vec3 TipAt(const Application& application, float time) {
    const auto touching = [&](const Stroke& stroke, float progress) {
        const Vec2 point = stroke.At(progress);
        return OnFace(point) + application.expression.Shift(point) - application.lift * kForward;
    };
    const std::vector<Stroke>& strokes = application.strokes;
    if (time < strokes.front().start) {
        const float away = Square(1 - time / strokes.front().start);
        return Lerp(touching(strokes.front(), 0), kOffScreen, away) - kHop * std::sqrt(away) * kForward;
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const Stroke& stroke = strokes[i];
        if (time > stroke.end) continue;
        if (time >= stroke.start) return touching(stroke, InverseLerp(stroke.start, stroke.end, time));
        const float t = SmoothStep(strokes[i - 1].end, stroke.start, time);
        const Vec3 from = touching(strokes[i - 1], 1);
        const Vec3 to = touching(stroke, 0);
        return Lerp(from, to, t) - kHop * std::sqrt(Distance(from, to)) * std::sin(t * kPi) * kForward;
    }
    const float away = InverseLerp(strokes.back().end, kToolGone, time);
    return Lerp(touching(strokes.back(), 1), kOffScreen, Square(away)) - 3 * kHop * away * kForward;
}

/// Euler degrees. The handle points down and away from the middle of the face, and leads the stroke a little.
Vec3 LeanAt(const Application& application, float time) {
    constexpr float kReach = 0.12f;  // Seconds.
    const Vec3 before = TipAt(application, std::max(time - kReach, 0.0f));
    const Vec3 after = TipAt(application, time + kReach);
    const float side = Clamp(0.25f + 0.45f * (before.x + after.x), -0.5f, 0.7f);
    const float lead = Clamp(0.5f * (after.x - before.x), -0.25f, 0.25f);
    const Vec3 handle = Normalize(Vec3(side + lead, -0.7f, -0.7f));
    return {Degrees(std::atan2(-handle.z, -handle.y)), 0, Degrees(std::asin(handle.x))};
}

std::string Keys(const std::function<Vec3(float time)>& valueAt) {
    std::vector<std::string> keys;
    for (int i = 0; i <= kToolGone * kKeysPerSecond; ++i) {
        const Vec3 value = valueAt(i / kKeysPerSecond);
        keys.push_back(
            fmt::format("[{:.3f}, [{:.3f}, {:.3f}, {:.3f}]]", i / kKeysPerSecond, value.x, value.y, value.z));
    }
    return fmt::format("[{}]", fmt::join(keys, ", "));
}

/// ToolPosition hangs on the head bone, so the strokes stay on the face however she moves.
std::string Clip(const Application& application) {
    constexpr auto kClip = R"({{"type": "AnimationClip", "tracks": {{
"head": {{"material._Sweep": [[{0}, 0], [{1}, 1, "linear"]]}},
"ToolPosition": {{"active": [[0, true], [{2}, false]], "scale": [[0, 0.1], [0.25, {3}], [{1}, {3}], [{2}, 0.1]],
"position": {4},
"rotation": {5}}}}}}}
)";
    return fmt::format(kClip, kSweepStart, kSweepEnd, kToolGone, application.toolScale,
                       Keys([&](float time) { return TipAt(application, time) - kHeadJoint; }),
                       Keys([&](float time) { return LeanAt(application, time); }));
}

const Recipe kStrokes("strokes", [](const Output& out) {
    const std::array<Application, 4> applications = Applications();
    std::vector<std::function<float(Vec2)>> orders;
    for (const Application& application : applications) {
        out.Write("strokes/" + application.name + ".json", Clip(application));
        orders.push_back(Order(application));
    }
    const auto paint = [&](Vec2 p) { return Vec4(orders[0](p), orders[1](p), orders[2](p), orders[3](p)); };
    SavePicture(out, "face/order", FaceMap(kOrderSize, paint), {.mipmaps = false, .bleed = false});
});

}  // namespace
}  // namespace art::clients
