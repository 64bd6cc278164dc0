// Showing the mixing that the level measures.

#include "level/bowl/ingredient_bowl.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "level/bowl/free_stir.h"
#include "level/bowl/ingredient_material.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"

namespace game {
namespace {

constexpr float kToolSoundDelay = 0.35f;
constexpr float kToolFlightTime = 1;  ///< Stirring leaves the animator alone for this long.
constexpr float kTapFadeTime = 0.1f;
constexpr float kSolidBorderDistance = 0.25f;
constexpr float kSettleRate = 0.2f;    ///< Of the swirl, per second.
constexpr float kSwirlShrink = 0.35f;  ///< While it settles.
constexpr float kTurnShare = 0.1f;     ///< Of the way to the wanted rotation, each frame.
constexpr float kPieceSlip = 0.75f;    ///< The pieces lag behind the spoon.
constexpr float kFullTurn = 360;

}  // namespace

// The lookup runs anew on each call and the callers use the result unchecked, so a FreeStir must
// be found below the bowl whenever the tool comes or goes.
engine::Ref<FreeStir> IngredientBowl::Spoon() const {
    return object().GetComponentInChildren<FreeStir>();
}

void IngredientBowl::AddStirTool() {
    // Testing and setting the flag in one step makes a repeated call harmless: it neither replays
    // the flight nor restarts the clock.
    if (std::exchange(isStirring, true)) return;
    // Holds a point in time, not a length. OnFrame measures from it, so that "Stir" does not cut
    // off the flight.
    stirDelay = engine::time::Now();
    AddStirToolNoStirring();
    Spoon()->Init();
}

// Does not set isStirring, so by itself it never makes OnFrame turn the content or play "Stir".
void IngredientBowl::AddStirToolNoStirring() {
    anim->Play("AddStirTool");
    RoutineHelper::For(this).DelayedCall(kToolSoundDelay, [] { SoundManager::PlaySound(SoundNames::SpoonFly); });
}

void IngredientBowl::RemoveStirTool() {
    if (!std::exchange(isStirring, false)) return;
    stirDelay = engine::time::Now();
    anim->Play("RemoveStirTool");
    SoundManager::PlaySound(SoundNames::SpoonFly);
    Spoon()->RemoveSpoon();
}

void IngredientBowl::Stir(float rotation, float normalizedProgress) {
    wantedRotation = rotation;
    this->normalizedProgress = normalizedProgress;
}

void IngredientBowl::StartedMixing() {
    Stir(0, 0);
    // Drops whole turns and keeps the spoon where it stands: 2.25 becomes 0.25. The sign survives,
    // so -1.25 becomes -0.25.
    currentRotation = std::fmod(currentRotation, 1.0f);
}

void IngredientBowl::MixingProgress(float rotations, float normalizedProgress) {
    if (mixType == MixType::Tap) {
        // Tapping leaves the liquid's properties alone and passes the progress on unclamped.
        Stir(rotations, normalizedProgress);
        anim->CrossFade("MortarTap", kTapFadeTime);
        return;
    }

    const float progress = engine::Clamp01(normalizedProgress);
    Liquid().SetFloat("_Progress", progress);
    if (isSolid) {
        Liquid().SetFloat("_BorderDistance", kSolidBorderDistance);
        // Falls evenly over the whole group, not per ingredient. With currentIngredient 2 of 4 and
        // progress 0.5 it is 1 - 1.5 / 4 = 0.625.
        Liquid().SetFloat("_Solidness", 1 - (currentIngredient - 1 + progress) / nbrOfIngredients);
    } else if (progress >= 1) {
        // From here SettleSwirl takes over, and it is what finally sets "_Chunkiness" to 0.
        doneStirring = true;
    } else {
        Liquid().SetFloat("_Chunkiness", progress);
    }
    Stir(rotations, progress);
}

void IngredientBowl::CompletedMixing() {
    Ingredient::ClearUnparentedPts();
    wantedRotation = 0;
    if (GameManager::CurrentLevel()->isLastGroup()) {
        // Unlike RemoveStirTool, this keeps isStirring set and plays neither the animation nor the
        // sound.
        Spoon()->RemoveSpoon();
    } else {
        RemoveStirTool();
    }
}

void IngredientBowl::OnFrame() {
    // Stands before the checks below because settling goes on after the level has left its Mix
    // state.
    if (doneStirring) SettleSwirl();

    if (Level::IsGamePaused() || Level::levelState() != LevelState::Mix) return;
    if (!isStirring || mixType != MixType::Stir || engine::time::Now() - stirDelay < kToolFlightTime) return;

    if (activePS && stirFXPos) activePS->transform().SetPosition(stirFXPos->transform().Position());
    TurnContent();
    anim->Play("Stir", 1 - currentRotation);
}

void IngredientBowl::SettleSwirl() {
    // At 0.2 per second settling takes 5 seconds. After 2.5 the keeper is 0.5, which gives a swirl
    // progress of 0.5 and a scale of 1 - 0.5 * 0.35 = 0.825.
    swirlKeeper += engine::time::FrameTime() * kSettleRate;
    if (swirlKeeper >= 1) {
        doneStirring = false;
        swirlKeeper = 0;
        Liquid().SetFloat("_Chunkiness", 0);
    }
    Liquid().SetFloat("_SwirlProgress", 1 - swirlKeeper);
    Liquid().SetFloat("_SwirlScale", 1 - swirlKeeper * kSwirlShrink);
}

void IngredientBowl::TurnContent() {
    const float oldAngle = currentRotation * kFullTurn;
    // Rotations are kept in turns but blended in degrees. From 0 towards 0.25 turns, the first
    // frame goes 9 of the 90 degrees, and the pieces follow by 9 * 0.75 = 6.75.
    const float newAngle = engine::LerpAngle(oldAngle, wantedRotation * kFullTurn, kTurnShare);
    currentRotation = newAngle / kFullTurn;
    const engine::Quat turn = engine::AngleAxis(engine::DeltaAngle(newAngle, oldAngle) * kPieceSlip, engine::kUp);

    FastenPieces();
    for (const Piece& piece : matInBowl) {
        engine::Transform& pose = piece.material->transform();
        // The size is worked out from the stored matInBowlSize, not from the current scale, so the
        // shrinking does not compound from frame to frame. At progress 0.25 a piece has three
        // quarters of its size.
        pose.SetLocalPose(turn * pose.LocalPosition(), pose.LocalRotation() * turn,
                          engine::Lerp(piece.matInBowlSize, engine::Vec3(), normalizedProgress));
    }
}

}  // namespace game
