#include "beauty/peel_mask/jelly_mask.h"

#include "engine/assets/describe.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kStiffness = 170;  ///< Per second squared: about two swings a second.
constexpr float kDamping = 5.5f;   ///< Per second.
constexpr float kStill = 0.002f;

// The line along which it lets go: aslant, sooner at the sides, and catching here and there as sticky things do.
constexpr float kFoldSlant = -0.13f;
constexpr float kFoldBow = 0.1f;
constexpr float kCatchDepth = 0.022f;
constexpr float kCatchesPerPeel = 7;
constexpr float kFoldOvershoot = 0.04f;

// The flap.
constexpr float kFoldLength = 0.2f;  ///< Over which it makes most of its turn.
constexpr float kTipLength = 0.4f;
constexpr float kSwingPerSpeed = 0.9f;
constexpr float kSwingAngle = 24;  ///< Degrees.
constexpr float kSwingStretch = 0.14f;
constexpr float kFlapStep = 0.04f;

constexpr float kLagReach = 0.5f;  ///< How far the rim trails the middle at full drag.
constexpr float kLagTwist = 0.7f;  ///< How far the trailing side lifts.
constexpr float kLagRipple = 0.02f;
constexpr float kWaveNumber = 6.5f;
constexpr float kWaveSpeed = 15;

}  // namespace

void JellyMask::Spring::Step(float target, float seconds) {
    speed += (kStiffness * (target - value) - kDamping * speed) * seconds;
    value += speed * seconds;
}

bool JellyMask::Spring::IsStill() const {
    return std::abs(value) < kStill && std::abs(speed) < kStill * kDamping;
}

void JellyMask::Describe(engine::Schema<JellyMask>& schema) {
    schema.Field("sheet", &JellyMask::sheet);
    schema.Field("columns", &JellyMask::columns);
    schema.Field("foldAngle", &JellyMask::foldAngle);
    schema.Field("tipCurl", &JellyMask::tipCurl);
    schema.Field("fold", &JellyMask::fold);
    schema.Field("peel", &JellyMask::peel);
    schema.Field("drag", &JellyMask::drag);
    schema.Field("ripple", &JellyMask::ripple);
}

void JellyMask::OnCreated() {
    for (const engine::Ref<engine::Object>& bone : sheet->Bones()) rest.push_back(bone->transform().LocalPosition());
}

void JellyMask::OnLateFrame() {
    const float seconds = engine::time::FrameTime();
    if (seconds <= 0) return;

    const float peelSpeed = (peel - std::exchange(lastPeel, peel)) / seconds;
    swing.Step(engine::Clamp(peelSpeed * kSwingPerSpeed, -1, 1), seconds);
    lagX.Step(drag.x, seconds);
    lagY.Step(drag.y, seconds);
    clock += seconds;

    const bool isStill = peelSpeed == 0 && ripple == 0 && swing.IsStill() && lagX.IsStill() && lagY.IsStill();
    if (!std::exchange(isAtRest, isStill) || !isStill) PlaceBones();
}

void JellyMask::PlaceBones() const {
    // A sheet that wraps something has no room to wobble.
    const float freedom = 1 - sheet->BlendShapeWeight(0);
    std::vector<Vec3> points;
    for (int i = 0; i < std::ssize(rest); ++i) points.push_back(Peeled(i) + Wobble(rest[i]) * freedom);
    for (int i = 0; i < std::ssize(rest); ++i) {
        const engine::Quat turn = Facing(points, i) * engine::Inverse(Facing(rest, i));
        sheet->Bones()[i]->transform().SetLocalPose(points[i], turn, Vec3(1));
    }
    if (fold) fold->transform().SetLocalPosition({0, FoldHeight(0), RestDepth(columns / 2, FoldHeight(0))});
}

float JellyMask::FoldHeight(float x) const {
    const float top = rest.front().y;
    const float catching = kCatchDepth * std::sin(engine::kTau * kCatchesPerPeel * peel + 3 * x);
    const float bend = (kFoldSlant * x - kFoldBow * x * x + catching) * engine::SmoothStep(0, 0.12f, peel);
    return engine::LerpUnclamped(top, rest.back().y - kFoldOvershoot, peel) + bend;
}

float JellyMask::RestDepth(int column, float y) const {
    const int lastRow = static_cast<int>(rest.size()) / columns - 1;
    const float at = engine::InverseLerp(rest.front().y, rest.back().y, y) * lastRow;
    const int row = std::min(static_cast<int>(at), lastRow - 1);
    return engine::Lerp(rest[row * columns + column].z, rest[(row + 1) * columns + column].z, at - row);
}

// Walks up the bone's column from the fold, turning outwards and over, for as long as the bone lies beyond the fold.
Vec3 JellyMask::Peeled(int bone) const {
    const Vec3& point = rest[bone];
    const float foldY = FoldHeight(point.x);
    const float loose = point.y - foldY;
    if (loose <= 0) return point;

    const float flapLength = rest.front().y - foldY;
    const int steps = static_cast<int>(std::ceil(loose / kFlapStep));
    Vec2 reach;  // Up the sheet, and away from it.
    for (int i = 0; i < steps; ++i) {
        const float along = (i + 0.5f) * loose / steps;
        const float tip = engine::SmoothStep(kTipLength, 0, flapLength - along) * engine::SmoothStep(0, 0.9f, along);
        const float sway = kSwingAngle * swing.value * std::sin(3.2f * along) * engine::SmoothStep(0, 0.4f, along);
        const float angle = engine::Radians(foldAngle * (1 - std::exp(-along / kFoldLength)) - tipCurl * tip + sway);
        reach += Vec2(std::cos(angle), std::sin(angle)) * (loose / steps) * (1 + kSwingStretch * swing.value);
    }
    // Folding over a slanted line carries it sideways, and over a bowed one gathers it as fingers would.
    const float slope = kFoldSlant - kFoldBow * point.x;
    return {point.x + 0.6f * slope * (loose - reach.x), foldY + reach.x, RestDepth(bone % columns, foldY) - reach.y};
}

Vec3 JellyMask::Wobble(const Vec3& restPoint) const {
    const Vec2 fromMiddle = Vec2(restPoint - (rest.front() + rest.back()) / 2.0f);
    const Vec2 lag(lagX.value, lagY.value);
    const float height = ripple + kLagRipple * engine::Length(Vec2(lagX.speed, lagY.speed));
    // Waves only lift it, so that it never dips into what it lies on.
    const float wave = height * (1 + std::sin(kWaveNumber * engine::Length(fromMiddle) - kWaveSpeed * clock)) / 2;
    return {-lag * (kLagReach * engine::LengthSquared(fromMiddle)), kLagTwist * engine::Dot(lag, fromMiddle) - wave};
}

engine::Quat JellyMask::Facing(const std::vector<Vec3>& points, int bone) const {
    const int column = bone % columns;
    const Vec3 right = points[bone + (column < columns - 1)] - points[bone - (column > 0)];
    const Vec3 up = points[bone >= columns ? bone - columns : bone] -
                    points[bone + columns < std::ssize(points) ? bone + columns : bone];
    return engine::LookRotation(engine::Cross(right, up), up);
}

}  // namespace game
