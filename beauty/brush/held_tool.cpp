/*
 * Places the tool's model on the cursor in every late frame, tinted with the current product. Two
 * smoothed values carry over between frames: the tip's place in the viewport and the pressure,
 * which runs from 0 when lifted to 1 when painting. OnLateFrame updates both first, since Pose
 * reads them to work out the lean, the sway and the squash.
 */
#include "beauty/brush/held_tool.h"

#include "beauty/brush/apply_makeup.h"
#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace game {
namespace {

using engine::Vec3;

// Per second.
constexpr float kTipRate = 42;  ///< Just enough to smooth the physics steps over.
// Slower than the tip, so that pressing down and lifting off show as a movement.
constexpr float kPressRate = 14;

/// From the camera: a little before her face, where it looks the same but cannot sink into her nose or her fringe.
constexpr float kDistance = 7.5f;
// Slightly farther from the camera than the model, so the smoke starts behind the tip.
constexpr float kParticleDistance = 7.7f;
// Keeps the tip between 0.02 and 0.98 of the viewport on both axes.
constexpr float kScreenMargin = 0.02f;
constexpr float kTrailLean = 0.9f;
constexpr float kSurfaceLean = 0.3f;
// A fully lifted tool is drawn a tenth larger, as if nearer to the viewer.
constexpr float kLiftedGrowth = 0.1f;
constexpr float kIdleSway = 0.07f;
constexpr float kIdleSwayRate = 3.2f;  ///< Radians per second.

}  // namespace

void HeldTool::Describe(engine::Schema<HeldTool>& schema) {
    schema.Field("model", &HeldTool::model);
    schema.Field("smoke", &HeldTool::smoke);
    schema.Field("handle", &HeldTool::handle);
    schema.Field("squash", &HeldTool::squash);
}

void HeldTool::OnLateFrame() {
    const engine::Ref<ApplyMakeup> brush = ApplyMakeup::Current();
    if (!brush) return;

    const float step = engine::time::FrameTime();
    const engine::Vec2 cursor = glm::clamp(engine::Camera::Main()->ScreenToViewport(brush->ObjectScreenPos()),
                                           kScreenMargin, 1 - kScreenMargin);
    // The first frame has no earlier tip and starts on the cursor itself, so the tool does not fly
    // in from a corner.
    tip = engine::Lerp(tip.value_or(cursor), cursor, kTipRate * step);
    pressure = engine::Lerp(pressure, brush->IsPainting() ? 1.0f : 0.0f, kPressRate * step);
    Dip(*brush);
    Pose(*brush);
}

void HeldTool::Dip(const ApplyMakeup& brush) const {
    // Made opaque, so a translucent brush colour does not make the tip or the smoke see-through.
    const engine::Color product = brush.BrushColor().WithAlpha(1);
    model->FindDescendant("Tip")->GetComponent<engine::Renderer>()->OwnMaterial()->SetMainColor(product);
    if (smoke) smoke->startColor = product;
}

void HeldTool::Pose(const ApplyMakeup& brush) const {
    const engine::Camera& camera = *engine::Camera::Main();
    // The sway dies away as the pressure rises and is gone at full pressure.
    const float sway = kIdleSway * (1 - pressure) * static_cast<float>(std::sin(engine::time::Now() * kIdleSwayRate));
    // The lag behind the aim, cut to a length of at most the pressure. A lifted tool therefore
    // shows no trail, and a fast stroke cannot outweigh the resting direction without limit.
    const Vec3 trail = engine::MoveTowards(Vec3(), transform().Position() - brush.Aim(), pressure);
    const Vec3 way = handle + kTrailLean * trail + kSurfaceLean * transform().Forward() + sway * engine::kRight;

    // The model's handle points down, so turning down onto the wanted direction aims the handle
    // and leaves the tip, its origin, in place.
    model->transform().SetPositionAndRotation(camera.ViewportToWorld({*tip, kDistance}),
                                              engine::FromToRotation(-engine::kUp, engine::Normalize(way)));
    // With a squash of 0.2 at full pressure the scale is (1.2, 0.9, 1.2): wider on the skin, and
    // shorter along the handle.
    const Vec3 spread(1 + squash * pressure, 1 - squash * pressure / 2, 1 + squash * pressure);
    model->transform().SetLocalScale(spread * (1 + kLiftedGrowth * (1 - pressure)));
    if (smoke) smoke->transform().SetPosition(camera.ViewportToWorld({*tip, kParticleDistance}));
}

}  // namespace game
