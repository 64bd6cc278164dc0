// The cursor, its stamps, and measuring them.

#include "beauty/brush/apply_makeup.h"

#include "beauty/brush/brush_settings.h"
#include "beauty/brush/screens/apply_make_up_circle_progress.h"
#include "beauty/brush/screens/ui_apply_make_up.h"
#include "core/framework/input_manager.h"
#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/device/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace game {
namespace {

using engine::time::kPhysicsStepTime;

// Multiplies the pointer's movement in viewport units, together with the step time.
constexpr float kCursorSpeed = 80;
constexpr float kRayLength = 999;
constexpr float kHapticSpacing = 0.2f;

// Seconds. Measuring reads a texture back from the GPU, too slow for every step.
constexpr double kMeasureInterval = 0.5;
// One pixel in eight is enough for an average.
constexpr std::size_t kSampleStride = 8;
// Pixels where the mask is fainter than this are ignored, which also keeps the division by the
// weight away from zero.
constexpr float kLeastWeight = 0.1f;

}  // namespace

// Null while the screen is not up, so callers check before use.
engine::Ref<ApplyMakeUpCircleProgress> ApplyMakeup::Circle() {
    const engine::Ref<UI_ApplyMakeUp> screen = UI_ApplyMakeUp::Overlay();
    return screen ? screen->progressCircle : nullptr;
}

// One step of the brush: count the hold, move the cursor, cast a ray through it, then stamp and
// follow the skin or glide off the face. Each way out settles the smear sound, so it never
// outlasts the painting unnoticed.
void ApplyMakeup::OnPhysicsStep() {
    // brushType is public and can change without SetBrushType; comparing it with the type the tool
    // was built for catches that.
    if (currentBrush != engine::EnumName(brushType)) ChangeTool();
    isPainting = false;
    const bool isHeld = engine::input::PointerIsHeld();
    if (!isHeld) {
        // Letting go refills the hold, so each new press waits the whole time before painting.
        delayBeforeStartApply = delayBeforeStartApplyDuration;
        if (const auto circle = Circle()) circle->SetCircleProgress(0);
    }
    if (!drawReady || !isHeld) return StopSmearSound(false);

    CountDownHold();
    MoveCursor();
    const std::optional<BrushSettings> settings = BrushSettings::Of(brushType);
    if (!settings) {
        UpdateApplyMakeupProgress();
        return StopSmearSound(false);
    }

    const std::optional<engine::RayHit> hit =
        engine::physics::Raycast(engine::Camera::Main()->ScreenRay(objectScreenPos), kRayLength, mask);
    if (!hit) {
        GlideOffFace();
        UpdateApplyMakeupProgress();
        return StopSmearSound(false);
    }

    if (brushType == BrushType::lipStick) engine::log::Info("{}", hit->collider->object().Name());
    bool isSmearing = false;
    isPainting = delayBeforeStartApply <= 0;
    // A cursor resting on one point adds no stamps and makes no smear sound; the surface point has
    // to move.
    if (hit->point != lastLocation && isPainting) {
        splatMapper.SplatAtCoordinate(hit->textureCoordinate, settings->channel, settings->stampSize);
        if (settings->isPowder) SetSmoke(true);
        SpacedOutHaptic(kHapticSpacing, UIFeedbackType::ImpactLight);
        // The value comes from the last measurement, so a product can finish up to about half a
        // second after enough was painted.
        if (currentProgress >= settings->finishPercentage) {
            engine::log::Error("ApplyMakeup:ToolComplete{}", engine::EnumName(brushType));
            FinishTool();
        } else {
            isSmearing = true;
        }
    }
    // Overwrites lastLocation, so it must follow the comparison above; before it, the hit would
    // always equal the last location and nothing would be stamped.
    FollowSurface(*hit);
    UpdateApplyMakeupProgress();
    isSmearing ? PlaySmearSound() : StopSmearSound(false);
}

// Runs on below zero while the pointer is held. With a duration of 1 and 0.25 left the circle
// stands at 0.75, and at zero it is hidden.
void ApplyMakeup::CountDownHold() {
    delayBeforeStartApply -= kPhysicsStepTime;
    if (const auto circle = Circle()) {
        circle->SetCircleProgress(1 - delayBeforeStartApply / delayBeforeStartApplyDuration);
        circle->SetAlpha(delayBeforeStartApply > 0);
    }
}

// Adds the drag to the old position instead of jumping to the finger, so a new press continues
// where the cursor was left. The result is kept in viewport units and converted to pixels for the
// ray.
void ApplyMakeup::MoveCursor() {
    offsetMousePostion += InputManager::GetDeltaViewPortInput() * (kCursorSpeed * kPhysicsStepTime);
    objectScreenPos = engine::Camera::Main()->ViewportToScreen(offsetMousePostion);
}

void ApplyMakeup::GlideOffFace() {
    engine::Transform& tool = currentApplyTool->transform();
    aim = engine::Camera::Main()->ScreenToWorld({objectScreenPos, -tool.LocalPosition().z - mult});
    tool.SetLocalPosition(engine::Lerp(tool.LocalPosition(), aim, engine::Clamp01(kPhysicsStepTime * lerpTime)));
    if (brushType == BrushType::blush || brushType == BrushType::eyeShadow) SetSmoke(false);
}

// Moves and turns the tool part of the way to the hit each step, so it trails the cursor smoothly.
// A step of 0.02 seconds would give a share of 0.2; the clamp prevents overshooting on longer
// steps.
void ApplyMakeup::FollowSurface(const engine::RayHit& hit) {
    const float share = engine::Clamp01(kPhysicsStepTime * lerpTime);
    engine::Transform& tool = currentApplyTool->transform();
    aim = lastLocation = hit.point;
    tool.SetPositionAndRotation(engine::Lerp(tool.Position(), hit.point, share),
                                engine::Lerp(tool.Rotation(), engine::LookRotation(hit.normal), share));
}

// Touches the particles only when the state changes. Without smoke the flag is left alone too,
// because the test stops at the null.
void ApplyMakeup::SetSmoke(bool on) {
    if (makeupSmoke && std::exchange(smokeIsOn, on) != on) makeupSmoke->isEmitting = on;
}

// Drops calls that come within `spacing` seconds of the last pulse, since stamping can ask for one
// on every physics step.
void ApplyMakeup::SpacedOutHaptic(float spacing, UIFeedbackType) {
    if (engine::time::Now() - lastHapticTime <= spacing) return;
    lastHapticTime = engine::time::Now();
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

// Leaves currentProgress as it was until the interval has passed.
void ApplyMakeup::UpdateApplyMakeupProgress() {
    if (engine::time::Now() - lastUpdateApplyMakeup <= kMeasureInterval) return;
    lastUpdateApplyMakeup = engine::time::Now();
    currentProgress = GetPixelAvg(GetColorFromBrushType(brushType));
}

// Reads the painted map anew each time but the mask only once, on the first call, which has
// nothing to compare yet and returns 0. The kept mask serves every product, as each picks its
// region by channel.
float ApplyMakeup::GetPixelAvg(const engine::Color& channel) {
    splatTex = FaceMaterial().GetTexture("_Splat")->ReadPixels();
    if (!maskArr.empty()) return GetAverageMasked(splatTex.Pixels(), maskArr, channel);

    maskArr = FaceMaterial().GetTexture("_MaskTex")->ReadPixels().Pixels();
    return 0;
}

// Averages, over the sampled pixels of the region, how much of the mask's strength has been
// painted. Mask 0.8 with paint 0.4 counts as 0.5. The mask needs as many pixels as the colours, or
// `at` throws.
float ApplyMakeup::GetAverageMasked(const std::vector<engine::Pixel>& colors, const std::vector<engine::Pixel>& mask,
                                    const engine::Color& whatToAverage) {
    const auto inChannel = [channel = whatToAverage.ToVector()](engine::Pixel pixel) {
        return engine::Dot(channel, pixel.ToColor().ToVector());
    };
    int count = 0;
    float sum = 0;
    for (std::size_t i = 0; i < colors.size(); i += kSampleStride) {
        const float weight = inChannel(mask.at(i));
        if (weight <= kLeastWeight) continue;
        ++count;
        // Paint stronger than the mask counts as full: 1.0 over 0.8 gives 1, so it cannot make up
        // for bare spots elsewhere.
        sum += engine::Clamp01(inChannel(colors[i]) / weight);
    }
    engine::log::Info("{}", count);
    return count == 0 ? 1 : sum / static_cast<float>(count);  // There is nothing to paint in an empty region.
}

engine::Color ApplyMakeup::GetColorFromBrushType(BrushType bt) {
    const std::optional<BrushSettings> settings = BrushSettings::Of(bt);
    return settings ? settings->channel : engine::kClear;
}

}  // namespace game
