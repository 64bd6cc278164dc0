// Going into the bowl in steps, each of them one small gesture. Scooping is in ingredient_scooping.cpp.

#include "level/ingredient/ingredient.h"

#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/ray_cast_util.h"
#include "core/game/manager/game_manager.h"
#include "engine/device/input.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/camera/camera_position_controller.h"
#include "level/ingredient/ingredient_material_dropper.h"
#include "level/level.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using engine::Vec3;
using Hint = UI_Ingame::TutorialMode;

constexpr float kCameraTime = 1;
constexpr float kFollowShare = 0.1f;  ///< Of the way to its target, each frame.
constexpr float kDropperPause = 0.05f;
constexpr float kPastDone = 1.0001f;  ///< No progress is added to this until the next step resets it.

// Move has no hint of its own and shares the one for swiping.
Hint HintFor(AnimationStepsType type) {
    if (type == AnimationStepsType::Tap) return Hint::Tap;
    return type == AnimationStepsType::Hold ? Hint::Hold : Hint::Swipe;
}

Vec3 AboveBowl() {
    const Level& level = *GameManager::CurrentLevel();
    return level.ingredientBowlPosition->transform().Position() + engine::kUp * level.bowl->bowlLiftHeight;
}

}  // namespace

void Ingredient::StartSteppedAnimation() {
    // Repeated calls do nothing, so the events are raised and the tool is handed over just once.
    if (steppingAnimation) return;

    steppingAnimation = true;
    // Must come before HandToolToPlayer, which works out the tool's waiting place from this
    // position.
    animStepsMoveToPos = AboveBowl();
    OnStartedAnimSteps.Raise(*this, completionSteps);
    OnStartedAnimStep.Raise(*this, 0);
    UI_Ingame::OnInitAnimSteps(*this, completionSteps);
    UI_Ingame::SetTutorialMode(HintFor(animationStepsType));

    if (animationStepsType == AnimationStepsType::Swipe && toolPivot) HandToolToPlayer();
    if (ingredientSetup.cameraPos) {
        CameraPositionController::SetCameraPosition(*ingredientSetup.cameraPos, kCameraTime, 0, false, {});
    }
}

void Ingredient::RunStep() {
    // While time stands still no gesture is read, so a press made then does not start work on a
    // step.
    if (engine::time::FrameTime() == 0) return;
    switch (animationStepsType) {
        case AnimationStepsType::Move: return AnimationsStepsMove();
        case AnimationStepsType::Hold: return AnimationStepsHold();
        case AnimationStepsType::Swipe: return AnimationStepsSwipe();
        default: return AnimationStepsTap();
    }
}

void Ingredient::AnimationStepsTap() {
    // waitAnimSteps ignores taps until StartNextStep clears it. After the last step it stays set.
    if (waitAnimSteps || stepsCompleted >= completionSteps || !engine::input::PointerWentDown()) return;

    completionProgress = 0;
    CountStep();
    waitAnimSteps = true;
    GoOnAfterStep();
}

void Ingredient::AnimationStepsHold() {
    if (engine::input::PointerWentDown()) isPressing = true;
    if (IsWorkingOnStep()) {
        // Progress is a share of the step: at a completionSpeed of 2, a frame of 0.02 seconds adds
        // 0.04, so the step takes about half a second of holding.
        const float step = engine::time::FrameTime() * completionSpeed;
        AdvanceStep(step, step);
    }
    if (engine::input::PointerWentUp()) {
        FinishStepIfDropped();
        isPressing = false;
    }
}

// Dragging adds no progress by itself. A step of this kind ends when the pointer is released after
// the ingredient has dropped material.
void Ingredient::AnimationsStepsMove() {
    const std::optional<Vec3> hit = PointerHit();
    if (engine::input::PointerWentDown()) {
        isPressing = true;
        if (!hit) return;
        lastAnimStepsMoveHit = *hit;
        // The target starts from where the ingredient is now, since it may still be trailing an
        // older target; otherwise the drag would begin with a jump.
        animStepsMoveToPos = transform().Position();
    } else if (IsWorkingOnStep()) {
        // The exchange stores the new hit and returns the previous one, so the difference is this
        // frame's movement alone.
        if (hit) DragWithinLimits(*hit - std::exchange(lastAnimStepsMoveHit, *hit));
    } else if (engine::input::PointerWentUp()) {
        FinishStepIfDropped();
        isPressing = false;
    } else {
        // With no finger down, the target itself drifts back above the bowl and the ingredient
        // trails after it.
        MoveTowardsTarget(engine::Lerp(animStepsMoveToPos, AboveBowl(), kFollowShare));
    }
}

void Ingredient::DragWithinLimits(const Vec3& drag) {
    Vec3 target = animStepsMoveToPos;
    target.x = engine::Clamp(target.x + drag.x, animStepMoveXLimit.x, animStepMoveXLimit.y);
    float& second = moveAxis == MoveAxis::Y ? target.y : target.z;
    second = engine::Clamp(second + drag.y, animStepMoveYLimit.x, animStepMoveYLimit.y);
    MoveTowardsTarget(target);
}

void Ingredient::MoveTowardsTarget(const Vec3& target) {
    animStepsMoveToPos = target;
    transform().SetPosition(engine::Lerp(transform().Position(), target, kFollowShare));
}

// The ray is met with the plane at the ingredient's own depth, so a hit can be compared with its
// position. Empty if the ray misses that plane.
std::optional<Vec3> Ingredient::PointerHit() const {
    Vec3 hit;
    if (!RayCastUtil::ZPlaneRaycast(station::PointerRay(), hit, transform().Position().z)) return std::nullopt;
    return hit;
}

bool Ingredient::IsWorkingOnStep() const {
    return stepsCompleted < completionSteps && isPressing && engine::input::PointerIsHeld() && completionProgress < 1;
}

// The two amounts can differ: scooping counts the whole swipe up to a top speed, but announces
// only its downward part.
void Ingredient::AdvanceStep(float progress, float announcedDelta) {
    completionProgress += progress;
    ReportStepProgress(announcedDelta);
    if (completionProgress >= 1) FinishedAnimationStep();
}

void Ingredient::ReportStepProgress(float delta) {
    OnProgressedAnimStep.Raise(*this, completionProgress, delta);
    UI_Ingame::OnProgressAnimStep(*this, completionProgress);
}

void Ingredient::FinishStepIfDropped() {
    if (!droppedMaterial) return;
    // Reported before completionProgress is overwritten, because the delta is what was still
    // lacking: at 0.7 it is 0.3.
    ReportStepProgress(1 - completionProgress);
    completionProgress = kPastDone;
    FinishedAnimationStep();
}

void Ingredient::FinishedAnimationStep() {
    lastStepCompleteTime = engine::time::Now();
    swipingIsDone = true;
    // Used up here, so that one drop cannot end two steps.
    droppedMaterial = false;
    CountStep();

    if (const auto dropper = object().GetComponent<IngredientMaterialDropper>()) {
        dropper->pause = true;
        RoutineHelper::For(this).DelayedCall(kDropperPause, [dropper] { dropper->pause = false; });
    }
    // Listeners go back to zero now, while completionProgress keeps its value until StartNextStep
    // and so holds off further work.
    OnProgressedAnimStep.Raise(*this, 0, 0);
    GoOnAfterStep();
    // A finger that is still down must be lifted and pressed again for the next step. Swiping is
    // exempt, so one long press can serve several scoops.
    if (stepsCompleted < completionSteps && animationStepsType != AnimationStepsType::Swipe) isPressing = false;
}

void Ingredient::CountStep() {
    ++stepsCompleted;
    OnFinishedAnimStep.Raise(*this, stepsCompleted);
    UI_Ingame::OnCompletedAnimStep(*this, stepsCompleted);
}

void Ingredient::GoOnAfterStep() {
    if (stepsCompleted >= completionSteps) {
        Flash(false);
        OnFinishedAnimStepsPreDelay.Raise(*this);
        RoutineHelper::For(this).DelayedCall(animStepsCompleteDelay, [this] { FinishSteps(); });
    } else {
        OnFinishedAnimStep.Raise(*this, stepsCompleted);
        RoutineHelper::For(this).DelayedCall(animStepsCompleteDelay, [this] { StartNextStep(); });
    }
}

void Ingredient::StartNextStep() {
    // Taps wait on the first flag and swipes on the second; both are released together, whatever
    // the type.
    waitAnimSteps = swipingIsDone = false;
    completionProgress = 0;
    OnStartedAnimStep.Raise(*this, stepsCompleted);
}

void Ingredient::FinishSteps() {
    // Set before the event, so that listeners already find the ingredient completed.
    completed = true;
    OnFinishedAnimSteps.Raise(*this);
    UI_Ingame::OnFinishAnimSteps(*this);
    UI_Ingame::SetTutorialMode(Hint::None);
}

}  // namespace game
