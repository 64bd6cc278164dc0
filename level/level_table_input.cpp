// Picking ingredients up, and carrying them to the bowl.

#include "level/level.h"

#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/ray_cast_util.h"
#include "core/framework/utilities/vector_extensions.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "level/table_pointer.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kTapDistance = 0.05f;  ///< Screen heights.
// In seconds, since it is compared with inputTime, which adds up frame times.
constexpr float kTapTime = 0.4f;
constexpr float kReach = 999;
constexpr float kFollowShare = 0.1f;  ///< Of the way to the finger, each frame.
constexpr float kPullRate = 5;        ///< Of the way to the bowl, per second.
constexpr float kFlightTime = 0.2f;   ///< To above the bowl, or back to the board.
constexpr float kDropHeight = 2;

// Height is left out, so an ingredient lifted high above the bowl still counts as being at its
// centre.
float DistanceOnTable(const Vec3& a, const Vec3& b) {
    return engine::Distance(VectorExtensions::XZ(a), VectorExtensions::XZ(b));
}

}  // namespace

engine::Ray Level::PointerRay() const {
    return cam->ScreenRay(engine::input::PointerPosition());
}

// Nearness is 1 at the bowl's axis and 0 from bowlLiftRadius outwards, so the curve is read from
// its left end far away to its right end over the bowl. Halfway in, it is read at 0.5 and scaled
// by bowlLiftHeight. The height of the point itself has no influence.
float Level::LiftAt(const Vec3& point) const {
    const float nearness = 1 - engine::Clamp01(DistanceOnTable(point, BowlPlace()) / bowl->bowlLiftRadius);
    return bowl->bowlLiftCurve.Evaluate(nearness) * bowl->bowlLiftHeight;
}

// The order decides who owns the touched ingredient. A running animation comes first and shuts out
// the finger, so no new pick can replace touchedIngredient while that animation still relies on
// it. Only then is a press looked at, and after it the drag or release of whatever is held.
void Level::IngredientInput() {
    if (playingOtherAnimation) {
        // The flag falls once the ingredient is completed or gone. The call that clears it still
        // returns, so the finger is heeded again from the next call on.
        playingOtherAnimation = touchedIngredient && !touchedIngredient->isCompleted();
        return;
    }
    if (playingSteppedAnimation) return FollowSteps();
    if (PointerWentDownOnTable()) PickIngredient();
    if (!touchedIngredient) return;

    // An ingredient that completes under a finger that is still down is released as well, so
    // completion does not wait for the finger to lift.
    if (engine::input::PointerIsHeld() && !touchedIngredient->isCompleted()) {
        DragIngredient();
    } else {
        ReleaseIngredient();
    }
}

// Needs touchedIngredient to be set, which is why the tap and drag paths leave it in place when
// they start a stepped animation.
void Level::FollowSteps() {
    Ingredient& ingredient = *touchedIngredient;
    if (ingredient.animationStepsType != AnimationStepsType::Move) {
        const Vec3 position = ingredient.transform().Position();
        // The share grows with the frame time: a frame of 0.02 s covers 0.1 of what is left. Only
        // x and z of this are used; the height comes from the lift curve at the place before the
        // pull.
        const Vec3 pulled = engine::Lerp(position, BowlPlace(), kPullRate * engine::time::FrameTime());
        ingredient.transform().SetPosition({pulled.x, LiftAt(position), pulled.z});
    }
    if (!ingredient.isCompleted()) return;
    playingSteppedAnimation = false;
    CompleteIngredientAndLerpItBackToStartPos(ingredient);
}

// A press that hits nothing also clears touchedIngredient, so the drag that follows it does
// nothing.
void Level::PickIngredient() {
    dragDist = 0;
    inputTime = 0;
    startPos = engine::input::PointerPosition();
    touchedIngredient = RaycastIngredient(PointerRay());
    if (!touchedIngredient) return;

    // LerpIngredientToStartPosition flies back to this place, so it has to be stored before
    // anything moves the ingredient.
    touchedIngredient->ingredientStartPos = touchedIngredient->transform().Position();
    touchedIngredient->PickedUp();
}

engine::Ref<Ingredient> Level::RaycastIngredient(const engine::Ray& r) const {
    const auto hit = engine::physics::Raycast(r, kReach, engine::LayerMask::Of({"Ingredient"}));
    const auto ingredient = hit ? hit->collider->object().GetComponentInParents<Ingredient>() : nullptr;
    // One that is still flying back is refused, since picking it up would store a place in mid-air
    // as its start.
    return ingredient && !ingredient->isCompleted() && !ingredient->isReturningToStartPos ? ingredient : nullptr;
}

void Level::DragIngredient() {
    const engine::Vec2 pointer = engine::input::PointerPosition();
    inputTime += engine::time::FrameTime();
    // The exchange moves startPos along to the present pointer, so dragDist is the length of the
    // path and not the distance from the press. On a screen 1000 high, 30 out and 30 back gives
    // 0.06, which is over kTapDistance although the finger ends where it began.
    dragDist += engine::Distance(pointer, std::exchange(startPos, pointer)) / engine::screen::Height();

    Vec3 hit;
    if (!RayCastUtil::YPlaneRaycast(PointerRay(), hit)) return;

    // A shaken ingredient counts as over the bowl from twice as far out: with a bowlRadius of 1.5,
    // from 3.
    const float radius = bowl->bowlRadius * (touchedIngredient->bowlAction == BowlAction::Shake ? 2 : 1);
    // This is reached again on each call while the finger stays inside, which is what keeps a
    // shake or a hold going.
    if (DistanceOnTable(hit, BowlPlace()) < radius) return IngredientInBowlStarted();

    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::Swipe);
    touchedIngredient->ToggleHold(false);
    touchedIngredient->ToggleShake(false);
    MoveTouchedIngredient(hit);
}

// A short, quick touch acts as if the ingredient had been carried to the bowl: 0.02 screen heights
// in 0.2 s is a tap, while the same movement in 0.5 s sends it back. Shake and Hold need a finger
// that stays down, so a tap on those sends them back too.
void Level::ReleaseIngredient() {
    Ingredient& ingredient = *touchedIngredient;
    const bool wantsFinger = ingredient.bowlAction == BowlAction::Shake || ingredient.bowlAction == BowlAction::Hold;
    // Leaves touchedIngredient set, since FollowSteps goes on using it after a tap has started a
    // stepped animation.
    if (dragDist < kTapDistance && inputTime < kTapTime && !wantsFinger) return IngredientInBowlStarted();

    ingredient.ToggleHold(false);
    ingredient.ToggleShake(false);
    if (ingredient.isCompleted()) {
        HandBackNextFrame(ingredient);
    } else {
        LerpIngredientToStartPosition(ingredient);
    }
    touchedIngredient = nullptr;
}

void Level::IngredientInBowlStarted() {
    Vec3 hit;
    // Only Shake uses the point. A tap does not get here with a Shake ingredient, and a drag comes
    // here after the same ray has met the plane.
    RayCastUtil::YPlaneRaycast(PointerRay(), hit);
    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::None);

    Ingredient& ingredient = *touchedIngredient;
    switch (ingredient.bowlAction) {
        case BowlAction::Shake: return ShakeOverBowl(ingredient, hit);
        case BowlAction::Hold: return HoldIngredientOverBowl(ingredient);
        case BowlAction::DropIn: return DropInIngredient(ingredient);
        case BowlAction::Cutting: return CutIngredient(ingredient);
        case BowlAction::Blend: return BlendIngredient(ingredient);
        case BowlAction::Crush: return CrushIngredient(ingredient);
        case BowlAction::Melt: return MeltIngredient(ingredient);
        case BowlAction::Grate: return GrateIngredient(ingredient);
        // From the next call on, this flag sends IngredientInput to FollowSteps in place of the
        // finger.
        case BowlAction::AnimationSteps: playingSteppedAnimation = true; return ingredient.StartSteppedAnimation();
    }
}

void Level::MoveTouchedIngredient(const Vec3& mouseWorldPos) {
    engine::log::Info("Move Touched Ingredient");
    engine::Transform& carried = touchedIngredient->transform();
    // The height is that of the finger's place, not of the ingredient's, so it starts to climb as
    // soon as the finger nears the bowl.
    const Vec3 target{mouseWorldPos.x, LiftAt(mouseWorldPos), mouseWorldPos.z};
    carried.SetPosition(engine::Lerp(carried.Position(), target, kFollowShare));
}

void Level::ShakeOverBowl(Ingredient& ingredient, const Vec3& point) {
    engine::log::Info("Shake Over Bolw Ingredient");
    MoveTouchedIngredient(point);
    ingredient.ToggleShake(true);
    UI_Ingame::OnProgressRegular(ingredient, ingredient.completionProgress);
    if (ingredient.isCompleted()) CompleteIngredientAndLerpItBackToStartPos(ingredient);
}

// The ingredient drifts to the bowl's axis at its own height, whatever the finger does inside the
// radius. Since the target shares that height, the distance tested is a level one, measured from
// where the ingredient was before this step.
void Level::HoldIngredientOverBowl(Ingredient& ingredient) {
    engine::log::Info("Hold Ingredient Over");
    const Vec3 position = ingredient.transform().Position();
    const Vec3 target{BowlPlace().x, position.y, BowlPlace().z};
    ingredient.transform().SetPosition(engine::Lerp(position, target, kPullRate * engine::time::FrameTime()));
    if (engine::Distance(position, target) >= bowl->bowlRadius) return ingredient.ToggleHold(false);

    ingredient.ToggleHold(true);
    if (!ingredient.isCompleted()) return;
    // Cleared before the hand-back, or the next call would find a completed ingredient and
    // ReleaseIngredient would hand it back again.
    touchedIngredient = nullptr;
    HandBackNextFrame(ingredient);
}

void Level::DropInIngredient(Ingredient& ingredient) {
    engine::log::Info("Drop In Ingreident");
    ingredient.DroppedIn();

    // Shared by both lambdas, because the flight runs on after this function has returned and its
    // end needs the last speed measured.
    const auto velocity = std::make_shared<Vec3>();
    const auto fly = [&ingredient, velocity](const Vec3& position) {
        const float frameTime = engine::time::FrameTime();
        // A frame time of 0 would divide by zero, so the last speed is kept. Otherwise 0.1 units
        // in 0.02 s gives 5 units per second, and the rigid body carries on with that when the
        // flight ends.
        if (frameTime > 0) *velocity = (position - ingredient.transform().Position()) / frameTime;
        ingredient.transform().SetPosition(position);
    };
    RoutineHelper::For(&ingredient)
        .Lerp(ingredient.transform().Position(), BowlPlace() + engine::kUp * kDropHeight, kFlightTime,
              engine::Curve::EaseInOut(), kLinearBlend, fly,
              [&ingredient, velocity] { ingredient.EnableRigidbodyInBowl(*velocity); });
    // Counted at once, not when the flight lands.
    CompletedAIngredient(ingredient);
}

void Level::HandBackNextFrame(Ingredient& ingredient) {
    RoutineHelper::For(&ingredient).DelayedCall(0, [this, &ingredient] {
        CompleteIngredientAndLerpItBackToStartPos(ingredient);
    });
}

void Level::LerpIngredientToStartPosition(Ingredient& ingredient) {
    ingredient.ReturnToIdle();
    // Keeps RaycastIngredient from picking it up until the flight is over.
    ingredient.isReturningToStartPos = true;

    const auto fly = [this, &ingredient, from = ingredient.transform().Position()](float t) {
        // It lands on the table; what is seen of it keeps clear of the board.
        Vec3 position = engine::Lerp(from, ingredient.ingredientStartPos, t);
        // Replaces the interpolated height: the lift fades out as t grows, so halfway under a lift
        // of 2 it is at 1, and at the end it is at 0 whatever height ingredientStartPos has.
        position.y = (1 - t) * LiftAt(position);
        ingredient.transform().SetPosition(position);
    };
    RoutineHelper::For(&ingredient).Lerp(kFlightTime, engine::Curve::EaseInOut(), fly, [&ingredient] {
        ingredient.isReturningToStartPos = false;
    });
}

}  // namespace game
