// Blending while the finger is held, and pouring the result into the bowl.

#include "core/framework/feedback/collision_fx.h"
#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/device/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/camera/camera_position_controller.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/blender/blender_ingredient.h"
#include "level/stations/blender/inside_blender.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

constexpr float kUnblendedWaitSeconds = 2;
constexpr float kWorkingSpin = 0.75f;  ///< Slower blades do nothing.

// Seconds, at a speed-up of 1.
constexpr float kBlendSeconds = 3;
constexpr float kOvershootSeconds = 2;
// These count from the start of the pour and are divided by the speed-up: at 2, the stream runs
// from 0.65 to 1.15 seconds.
constexpr float kStreamStarts = 1.3f;
constexpr float kPourSoundStarts = 1.5f;
constexpr float kStreamEnds = 2.3f;
constexpr float kPourSeconds = 3;

}  // namespace

// Runs on each frame of the blending step. A press starts the motor, holding on advances the blend
// once the blades are fast enough, and lifting the finger goes to LetGo.
void BlenderController::BlendStep(bool hasJustBegun) {
    if (!doBlendStep) return LeaveUnblended();
    if (hasJustBegun) UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::Tap);
    if (station::IsGamified()) UI_Ingame::Panel().ToggleBlenderFill(true);

    const bool wasPressed = station::WasPressed();
    if (wasPressed && releasedBeforeBlending) ToggleBlending(true);
    if (!engine::input::PointerIsHeld()) {
        // The finger that brought the ingredient in has blended nothing, and lifting it is no verdict.
        if (engine::input::PointerWentUp() && releasedBeforeBlending) LetGo();
        releasedBeforeBlending = true;
        return;
    }
    // The frame of the press itself doesn't count, nor does a finger that has been down since
    // before the step.
    if (!wasPressed && releasedBeforeBlending && insideBlender->mixing > kWorkingSpin) AdvanceBlend();
}

void BlenderController::LeaveUnblended() {
    UI_Ingame::OnStopRegular(*ingredientToBlend);
    // CurrentStep now answers None, so the delayed call below is set up once and not on every
    // frame.
    isBlending = false;
    RoutineHelper::For(this).DelayedCall(kUnblendedWaitSeconds, [this] {
        // Tells the next ingredient that the jar is still in place with something in it.
        noLastBlend = true;
        station::HandBack(*this, *ingredientToBlend);
    });
}

// In a gamified level, letting go of a full jar completes the ingredient, while letting go too
// early only gives feedback and the player can press again.
void BlenderController::LetGo() {
    if (station::IsGamified()) {
        if (insideBlender->level >= 1) {
            CompleteIngredient();
        } else {
            UI_Ingame::Panel().FeedbackBlenderFill(Fill());
        }
    }
    ToggleBlending(false);
}

void BlenderController::AdvanceBlend() {
    const float step = engine::time::FrameTime() * LevelAssets::CurrentFunnel().blenderSpeedup;
    // A solid takes 3 seconds at a speed-up of 1, and its level is worked out afresh from its
    // share on each frame.
    if (ingredientToBlend->substanceType == SubstanceType::Solid) {
        blenderLiquidLevel += step / kBlendSeconds;
        RaiseLevel(blenderLiquidLevel);
    }
    float& level = insideBlender->level;
    // For a solid this adds a single step to the level that RaiseLevel has just set. For anything
    // else the steps add up, from empty to full in 1 second at a speed-up of 1.
    level = std::min(level + step, 1.0f);
    if (!station::IsGamified()) {
        if (level >= 1) CompleteIngredient();
        return;
    }

    // Starts once the jar is full. One second more at a speed-up of 1 makes it 0.5, so Fill gives
    // 1.5; after two seconds the ingredient completes by itself.
    if (level >= 1) overshootLevel += step / kOvershootSeconds;
    engine::log::Error("Progress = {}", Fill());
    UI_Ingame::Panel().SetBlenderFill(Fill());
    if (overshootLevel >= 1) CompleteIngredient();
}

void BlenderController::ToggleBlending(bool blend) {
    if (blend) return motor.Start(*insideBlender);
    motor.Stop(*insideBlender, toggleCurve);
}

// Ends the player's part and starts the pour. The final feedback reads Fill first, as the pour
// lowers the level and FinishPouring clears the overshoot.
void BlenderController::CompleteIngredient() {
    if (station::IsGamified()) {
        UI_Ingame::Panel().FeedbackBlenderFill(Fill());
        UI_Ingame::Panel().ToggleBlenderFill(false);
    }
    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::None);
    // Keeps OnFrame from running any step during the pour.
    isBlending = false;
    for (const engine::Ref<engine::Object>& piece : allObjs) {
        // A piece may have been destroyed by now, so its reference is tested.
        if (piece) piece->SetActive(false);
    }
    motor.Halt(*insideBlender);
    UI_Ingame::OnStopRegular(*ingredientToBlend);
    CameraPositionController::SetCameraPosition(CameraPositions::AddIngredients);
    for (const auto& renderer : insideBlender->object().GetComponentsInChildren<engine::MeshRenderer>()) {
        CollisionFx::AddFlash(renderer->object(), false);
    }
    PourIntoBowl();
}

// Starts the animation, the stream, the sound and the draining together, all scaled by the same
// speed-up so that they stay in time.
void BlenderController::PourIntoBowl() {
    const float speedup = LevelAssets::CurrentFunnel().blenderSpeedup;
    blenderAnim->SetFloat("speed", speedup);
    blenderAnim->Play("PourIntoBowl");
    pourFX->startColor = insideBlender->blenderMat->GetColor(JarColors::kResult);

    const RoutineStarter routines = RoutineHelper::For(this);
    routines.DelayedCall(kStreamStarts / speedup, [this] {
        pourFX->isEmitting = true;
        station::LevelOf(*this).bowl->BlenderFillAnim(*ingredientToBlend);
    });
    routines.DelayedCall(kPourSoundStarts / speedup, [] { SoundManager::PlaySound(SoundNames::Pour_Short); });
    routines.DelayedCall(kStreamEnds / speedup, [this] { pourFX->isEmitting = false; });

    // Ignores the progress it is given and measures the tipping jar instead: the liquid stands no
    // higher than the lip. With the lip 0.6 above the bottom and a multiplier of 2, the level is
    // at most 0.3; with the lip below the bottom it is 0.
    const auto drain = [this](float) {
        const float heightDiff = (pourPosition->transform().Position().y - bottomBlender->transform().Position().y) /
                                 insideBlender->blenderMat->GetFloat("_LevelAdjustMul");
        insideBlender->level = engine::Clamp01(std::min(heightDiff, insideBlender->blenderMat->GetFloat("_Level")));
    };
    routines.Lerp(kPourSeconds / speedup, drain, [this] { FinishPouring(); });
}

// Empties the books for the next ingredient: with `maxLevelFill` at 0 it starts from level 0, with
// `noLastBlend` off the jar slides in again, and the colours start anew.
void BlenderController::FinishPouring() {
    SlideOutBlender();
    insideBlender->result = maxLevelFill = overshootLevel = 0;
    noLastBlend = false;
    colors = {};
    station::HandBack(*this, *ingredientToBlend);
}

}  // namespace game
