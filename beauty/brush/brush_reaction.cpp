/*
 * Feeds a client's animator from the state of the brush on every frame. An armed brush meant for
 * the eyes or the whole face shuts her eyes, and while the brush paints, a smoothed offset towards
 * its aim steers her gaze.
 */
#include "beauty/brush/brush_reaction.h"

#include "beauty/brush/apply_makeup.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kGazeRate = 9;  ///< Per second.

}  // namespace

void BrushReaction::Describe(engine::Schema<BrushReaction>& schema) {
    schema.Field("brush", &BrushReaction::brush);
    schema.Field("animator", &BrushReaction::animator);
}

void BrushReaction::OnFrame() {
    using enum ApplyMakeup::BrushType;
    // A disabled brush leaves both the gaze and the animator's parameters at their last values.
    if (!brush->IsEnabled()) return;

    const bool isNearEyes = brush->brushType == eyeShadow || brush->brushType == faceMask;
    animator->SetBool("ShutsEyes", brush->IsArmed() && isNearEyes);

    const engine::Vec2 toTool(brush->Aim() - transform().Position());
    // The target is zero when nothing is painted, so the gaze drifts back to rest. At 60 frames a
    // second each frame closes 9 / 60 = 0.15 of the gap.
    gaze = engine::Lerp(gaze, brush->IsPainting() ? toTool : engine::Vec2(), kGazeRate * engine::time::FrameTime());
    animator->SetFloat("ToolX", gaze.x);
    animator->SetFloat("ToolY", gaze.y);
}

}  // namespace game
