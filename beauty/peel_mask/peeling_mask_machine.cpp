// At the machine: sprinkling, grinding and pouring.

#include "beauty/peel_mask/followers/follow_targets.h"
#include "beauty/peel_mask/peel_mask_ingredient.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "beauty/peel_mask/pickers/ui_peel_mask_select.h"
#include "core/framework/feedback/feedback_manager.h"
#include "core/framework/input_manager.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/haptics/haptic_feedback.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/noise.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"

namespace game {
namespace {

using engine::Clamp;
using engine::Vec2;
using engine::Vec3;
using engine::time::FrameTime;

// DropSprinkles() wants more than this, so it takes 41. At over 0.2 s apiece that is more than 8 s
// of holding.
constexpr int kEnoughSprinkles = 40;
constexpr float kSprinkleInterval = 0.2f;
constexpr float kSprinkleSettleTime = 2;
const Vec2 kDropperGain(1000, 1500);
constexpr float kDropperReachX = 4.6f;
constexpr float kDropperFront = -7;

constexpr float kPickUpPopTime = 0.3f;
const Vec3 kCarryLow(-5, -1, -9);
const Vec3 kCarryHigh(5, 10, 1.33f);
constexpr float kClearHeight = 6;  ///< From here up, dragging also carries it back towards the grinder.
constexpr float kCarryPull = 5;    ///< Per second.

constexpr float kGrindTime = 2;
// A share of the grind time: 2 s / 12 is about 0.17 s to reach the mouth, on top of the 2 s of
// sinking.
constexpr float kApproachShare = 1 / 12.0f;
constexpr float kGrindDepth = 2;
constexpr float kGrindPulse = 0.1f;
constexpr float kFillTime = 2;
constexpr float kFillPulse = 0.14f;
constexpr float kPulseWidth = 0.01f;
constexpr float kFlashTime = 0.4f;

void Tick() {
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

// Ticks while progress is less than 0.01 past a multiple of `period`: with 0.1, 0.305 ticks and
// 0.32 does not. In a two-second routine that window lasts 0.02 s, so at 60 frames per second, or
// 0.0083 of progress each, one pulse may tick twice.
void PulseEvery(float period, float progress) {
    if (std::fmod(progress, period) < kPulseWidth) Tick();
}

// The square root spreads the points evenly over the area: a random 0.25 gives radius 0.5, and the
// disc within that radius is a quarter of the whole. Without it they would crowd the centre.
Vec3 RandomInLevelDisc() {
    const float angle = engine::random::Range(0, engine::kTau);
    return Vec3(std::cos(angle), 0, std::sin(angle)) * std::sqrt(engine::random::Value());
}

// One noise value turns all three axes together. At a scaled noise of 20 the angles are -140, 20
// and 60.
engine::Quat Tumble(float progress) {
    const float noise = 40 * engine::PerlinNoise(5 * progress, 60 * progress);
    return engine::FromEuler({(noise - 90) * 2, noise, 3 * noise});
}

}  // namespace

// Time held, not distance dragged, releases the sprinkles; `droptRate` grows only here, so lifting
// the finger pauses the count.
void PeelingMaskController::DropSprinkles(int idx) {
    if (sprinklesDroppedCount > kEnoughSprinkles) {
        // Leaving Sprinkle stops Hold() from calling this again, which would start
        // FinishSprinkling() once per frame.
        state = PeelState::Passive;
        StartRoutine(FinishSprinkling());
    }
    if (droptRate > kSprinkleInterval) {
        const Vec3 place = sprinkleSpawn + RandomInLevelDisc();
        engine::Instantiate(*MeshAssets::Instance().PeelMaskSprinkles().at(idx), place, engine::Quat(), object());
        droptRate = 0;
        ++sprinklesDroppedCount;
    }

    // Dragging up the screen moves the dropper in depth. The limits below apply to its centre; the
    // random disc can place a sprinkle up to one unit beyond them.
    const Vec2 step = InputManager::GetDeltaViewPortInput() * kDropperGain * FrameTime();
    sprinkleSpawn.x = Clamp(sprinkleSpawn.x + step.x, -kDropperReachX, kDropperReachX);
    sprinkleSpawn.z = Clamp(sprinkleSpawn.z + step.y, kDropperFront, 0);
    droptRate += FrameTime();
}

engine::Routine PeelingMaskController::FinishSprinkling() {
    co_await engine::Seconds(kSprinkleSettleTime);
    mainUI().SetupPeelMask();
    sprinkleFollowTargets->followVertex = true;
}

void PeelingMaskController::PickUpIngredient() {
    mainUI().HideTutorials();
    ingredientPickedUp = true;
    ingredientWantedPosition = ingredient->transform().Position();
    ingredient->transform().SetLocalScale(ingredientSize);  // A pop that is cut short would leave it at another.
    FeedbackManager::Scale(ingredient->object(), kPickUpPopTime, 1);
    Tick();
}

// Steers by velocity instead of setting the position, at five times the remaining gap: 2 units
// away gives 10 units per second, slowing as it gets near.
void PeelingMaskController::MoveIngredient() {
    const Vec2 step = DragStep();
    Vec3& wanted = ingredientWantedPosition;
    wanted += Vec3(step, 0);
    // `abs` makes a drag downwards count as well: at height 7, a step of -0.3 still adds 0.3 to
    // the depth. The clamp below ends this at 1.33.
    if (wanted.y > kClearHeight) wanted.z += std::abs(step.y);
    wanted = glm::clamp(wanted, kCarryLow, kCarryHigh);

    const Vec3 away = wanted - ingredient->transform().Position();
    ingredient->object().GetComponent<engine::RigidBody>()->velocity = away * kCarryPull;
}

void PeelingMaskController::Grind() {
    // The exchange enters Grinding and tells whether that was the state already, so a repeated
    // call during the grind starts no second routine.
    if (std::exchange(state, PeelState::Grinding) == PeelState::Grinding) return;
    StartRoutine(Grind(kGrindTime));
    Tick();
}

// Slides the ingredient to the mouth while righting it, then sinks it 2 units as it tumbles.
// Neither loop has a frame at `a` = 1, but the second starts exactly at `mouth`, which completes
// the first.
engine::Routine PeelingMaskController::Grind(float grindTime) {
    // Logged on each ordinary run, as a mark of progress rather than of a failure.
    engine::log::Error("Grind:start");
    ingredient->crushingFX->isEmitting = true;
    const Vec3 from = ingredient->transform().Position();
    const engine::Quat fromRotation = ingredient->transform().Rotation();
    const Vec3 mouth = grindTrigger->transform().Position();
    const engine::Quat upright = grindTrigger->transform().Rotation();
    for (float a = 0; a < 1; a += FrameTime() / (grindTime * kApproachShare)) {
        ingredient->transform().SetPositionAndRotation(engine::Lerp(from, mouth, a),
                                                       engine::Lerp(fromRotation, upright, a));
        co_await engine::NextFrame();
    }

    engine::log::Error("Grind:halfway");
    grindingSound = SoundManager::PlayLooping(SoundNames::Blending);
    const Vec3 bottom = mouth - engine::kUp * kGrindDepth;
    for (float a = 0; a < 1; a += FrameTime() / grindTime) {
        PulseEvery(kGrindPulse, a);
        ingredient->transform().SetPositionAndRotation(engine::Lerp(mouth, bottom, a),
                                                       engine::Lerp(upright, Tumble(a), a));
        co_await engine::NextFrame();
    }

    ingredient->object().SetActive(false);
    engine::log::Error("Grind:complete");
    grindingSound.StopSound();
    SoundManager::PlaySound(SoundNames::BlendEnd);
    ingredient->crushingFX->isEmitting = false;
    state = PeelState::Extract;
    mainUI().EnableTutorialStep(kFillStep);
}

void PeelingMaskController::ExtractMaskFluid() {
    Tick();
    SoundManager::PlaySound(SoundNames::SlimePour);
    SoundManager::PlaySound(SoundNames::LidClose);
    mainUI().HideTutorials();
    peelMaskMachine->Play("PeelMaskMachine_ButtonPressed");
    jellyMaskMr->OwnMaterial()->SetFloat("_Filler", 0);
    jellyMaskMr->OwnMaterial()->SetMainColor(ingredient->maskOutputColorMachine);
    // All three masks lose the texture together, so that the carried one and the one on the face
    // match the one in the mould.
    if (!ingredient->useSeeds) {
        for (engine::Material* material : MaskMaterials()) material->SetTexture("_Debris", nullptr);
    }
    StartRoutine(Extract(kFillTime));
}

engine::Routine PeelingMaskController::Extract(float duration) {
    Tick();
    // Set before the filling, so that further presses do not pour again; peeling still has to wait
    // for `maskFilled` below.
    state = PeelState::Peel;
    for (float progress = 0; progress < 1; progress += FrameTime() / duration) {
        PulseEvery(kFillPulse, progress);
        jellyMaskMr->OwnMaterial()->SetFloat("_Filler", maskFillAnim.Evaluate(progress));
        co_await engine::NextFrame();
    }

    engine::log::Error("ShowInter:: PeelingMaskController: Extract: Show Interstitial -> next_tool");
    maskFilled = true;
    FeedbackManager::Flash(jellyMask->object(), FeedbackManager::FlashMaterial::AdditiveRim, kFlashTime, true);
    maskSparks->Play();
    mainUI().EnableTutorialStep(kPeelStep);
    SoundManager::PlaySound(SoundNames::Collect);
}

}  // namespace game
