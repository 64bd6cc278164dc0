// Shaking and holding an ingredient over the bowl. In a gamified level neither ends by itself when the progress
// reaches 1: the player lets go, and is judged on the moment.

#include "level/ingredient/ingredient.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/device/input.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/level.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using Hint = UI_Ingame::TutorialMode;

// Movement is announced, not added to the progress: a shake of 2 units at a completionSpeed of 1
// is reported as 0.2.
constexpr float kShakeDeltaPerUnit = 0.1f;

bool IsGamified() {
    return LevelAssets::CurrentFunnel().gamifiedLevels;
}

}  // namespace

void Ingredient::ToggleShake(bool isShaking) {
    if (shaking == isShaking) return;

    // Read before any pouring, because AdvanceAdding raises the bowl's level from this value to
    // the group's.
    bowlStartLiquidLevel = GameManager::CurrentLevel()->bowl->LiquidLevel();
    shaking = isShaking;
    UI_Ingame::SetTutorialMode(isShaking ? Hint::Shake : Hint::None);
    if (isShaking) {
        StartAdding();
        shakeAudio = SoundManager::PlayLooping(substanceType == SubstanceType::Liquid ? "pour" : SoundNames::Shake);
    } else if (IsGamified() && completionProgress >= 1) {
        DelayedCompleteHoldOrShake();
    } else {
        // A shake can also be ended while the finger is still down; that is no decision of the
        // player's and gets no verdict.
        if (IsGamified() && !engine::input::PointerIsHeld()) UI_Ingame::Panel().FeedbackBlenderFill(Fill());
        StopAdding();
    }
}

void Ingredient::ToggleHold(bool isHolding) {
    if (holding == isHolding) return;

    holding = isHolding;
    UI_Ingame::SetTutorialMode(isHolding ? Hint::Hold : Hint::None);
    if (isHolding) return StartAdding();

    // A hold has no branch for completing here. OnFrame runs before the level, so when the finger
    // lifts at 1 or more, AdvanceAdding has already completed it and cleared `holding`, and this
    // call returns early.
    if (IsGamified()) UI_Ingame::Panel().FeedbackBlenderFill(Fill());
    StopAdding();
}

void Ingredient::StartAdding() {
    if (IsGamified()) UI_Ingame::Panel().ToggleBlenderFill(true);
    UI_Ingame::OnStartRegular(*this);
    OnStartedAdding.Raise(*this);
}

void Ingredient::StopAdding() {
    UI_Ingame::OnStopRegular(*this);
    OnStoppedProgressAdding.Raise(*this, completionProgress);
    shakeAudio.StopSound();
}

void Ingredient::OnFrame() {
    // Decided before the return below, so that the haptic also ends once the ingredient is
    // completed.
    if (shaking && !completed) {
        StartShakeHaptic();
    } else {
        StopShakeHaptic();
    }
    if (completed) return;

    if (holding || shaking) AdvanceAdding();
    if (steppingAnimation) RunStep();
    // Stored last, as AdvanceAdding measures the shake from the previous frame's position.
    lastPos = transform().Position();
    lastMousePos = engine::input::PointerPosition();
}

void Ingredient::AdvanceAdding() {
    // At a completionSpeed of 0.5 the progress reaches 1 after 2 seconds. It grows with time
    // alone, however little the ingredient is shaken.
    const float step = engine::time::FrameTime() * completionSpeed;
    completionProgress += step;

    if (shaking && substanceType == SubstanceType::Liquid) {
        const Level& level = *GameManager::CurrentLevel();
        level.bowl->LerpLiquidLevelBasedOnT(bowlStartLiquidLevel, level.currentIngredientGroupSetting().liquidLevel,
                                            completionProgress);
    }
    const float shaken = engine::Distance(lastPos, transform().Position()) * kShakeDeltaPerUnit * completionSpeed;
    OnProgressedAdding.Raise(*this, completionProgress, shaking ? shaken : step);

    const bool isAllIn = completionProgress >= 1;
    if (isAllIn && !IsGamified()) return DelayedCompleteHoldOrShake();

    // The overshoot grows at the same speed. At 0.5 per second the bar is full after about 2
    // seconds, and about 2 more end the adding even if the finger stays down.
    if (isAllIn && engine::input::PointerIsHeld()) pourOrShakeOvershoot += step;
    UI_Ingame::Panel().SetBlenderFill(Fill());
    if (isAllIn && (pourOrShakeOvershoot >= 1 || engine::input::PointerWentUp())) DelayedCompleteHoldOrShake();
}

float Ingredient::Fill() const {
    // Both parts are clamped, so time past the mark counts once: a progress of 1.3 with an
    // overshoot of 0.3 gives 1.3, not 1.6.
    return engine::Clamp01(completionProgress) + engine::Clamp01(pourOrShakeOvershoot);
}

void Ingredient::DelayedCompleteHoldOrShake(float /*delay*/) {
    shakeAudio.StopSound();
    Flash(false);
    UI_Ingame::Panel().ToggleBlenderFill(false);
    // Without the bar there was no moment to choose, and "too early" would be unfair.
    if (IsGamified()) UI_Ingame::Panel().FeedbackBlenderFill(Fill());
    UI_Ingame::OnStopRegular(*this);
    // Cleared directly and not through the toggles, which would announce a stop as well. A later
    // toggle to false then does nothing.
    shaking = holding = false;
    LeaveEffectBehind();
    OnFinishedAdding.Raise(*this);
    // Set after the event, so its listeners still see isCompleted() as false.
    completed = true;
}

}  // namespace game
