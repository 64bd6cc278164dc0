/*
 * Places the visible model each frame from the position of the ingredient it belongs to, without
 * moving the ingredient. OnLateFrame first eases the pouring share, then asks Place for a
 * position, and gives the change since the last frame to Sway, which leans the model. The Deliver
 * operations are a separate path: they report to the current MixSurface how much of the ingredient
 * has arrived.
 */
#include "level/presentation/ingredient_rig.h"

#include "engine/assets/describe.h"
#include "engine/scene/time.h"
#include "level/ingredient/ingredient.h"
#include "level/presentation/mix_surface.h"

namespace game {
namespace {

constexpr float kBoardTop = 0.28f;
constexpr float kOverRim = 3.4f;  ///< The least height within `kNearBowl` of the bowl's axis...
constexpr float kNearBowl = 4.3f;
constexpr float kClearOfBowl = 5.6f;  ///< ...which falls away to nothing here.

constexpr float kPouringSeconds = 0.3f;
constexpr float kFingerShare = 0.14f;  ///< Of the finger's sideways movement, while it pours.
constexpr float kStillFalling = 0.18f;

constexpr float kLeanPerSpeed = 1.5f;  ///< Degrees for one unit per second.
constexpr float kMostLean = 20;
constexpr float kStiffness = 170;
constexpr float kDamping = 11;

}  // namespace

void IngredientRig::Describe(engine::Schema<IngredientRig>& schema) {
    schema.Field("pourOffset", &IngredientRig::pourOffset);
    schema.Operation("Deliver", &IngredientRig::Deliver);
    schema.Operation("DeliverPoured", &IngredientRig::DeliverPoured);
    schema.Operation("DeliverSteps", &IngredientRig::DeliverSteps);
}

void IngredientRig::OnCreated() {
    ingredient = object().GetComponentInParents<Ingredient>();
    lastPosition = ingredient->transform().Position();
}

void IngredientRig::OnLateFrame() {
    const engine::Ref<MixSurface> mix = MixSurface::Current();
    const float step = engine::time::FrameTime();
    // Speed is found by dividing by the step, so a frame that takes no time is skipped.
    if (!mix || step == 0) return;

    const bool isPouring = ingredient->IsShaking() || ingredient->IsHolding();
    pouring = engine::MoveTowards(pouring, isPouring ? 1 : 0, step / kPouringSeconds);

    const engine::Vec3 position = Place(mix->transform().Position() * engine::Vec3(1, 0, 1));
    transform().SetPosition(position);
    Sway((position - lastPosition) * engine::Vec3(1, 0, 1) / step);
    lastPosition = position;
}

void IngredientRig::Deliver(float share) {
    if (const engine::Ref<MixSurface> mix = MixSurface::Current()) mix->Receive(*ingredient, share);
}

void IngredientRig::DeliverPoured(float progress) {
    // The first 0.18 of the progress delivers nothing, and the rest is stretched over the full
    // range: 0.59 delivers one half.
    Deliver(engine::InverseLerp(kStillFalling, 1, progress));
}

void IngredientRig::DeliverSteps() {
    Deliver(ingredient->totalCompletionProgress());
}

engine::Vec3 IngredientRig::Place(const engine::Vec3& bowl) const {
    const engine::Vec3 carried = ingredient->transform().Position();
    const engine::Vec3 overBowl = bowl + pourOffset + engine::kRight * ((carried.x - bowl.x) * kFingerShare);
    // The pouring share runs evenly over 0.3 s, and is smoothed here so that the model starts and
    // stops gently.
    engine::Vec3 place = engine::Lerp(carried, overBowl, engine::SmoothStep(0, 1, pouring));

    const float distance = engine::Length(engine::Vec2(place.x - bowl.x, place.z - bowl.z));
    // A floor for the height, which never pulls the model down. The edges are given in reverse, so
    // the floor is highest near the bowl: at a distance of 4.95, midway between them, it is 1.84.
    place.y =
        std::max(place.y, engine::Lerp(kBoardTop, kOverRim, engine::SmoothStep(kClearOfBowl, kNearBowl, distance)));
    return place;
}

void IngredientRig::Sway(const engine::Vec3& velocity) {
    const float step = engine::time::FrameTime();
    // The level velocity turned by a quarter, which gives the axis to lean about.
    const engine::Vec3 trailing = engine::Vec3(-velocity.z, 0, velocity.x) * kLeanPerSpeed;
    // Limits the lean to 20 degrees in total, reached at about 13.3 units per second.
    const engine::Vec3 wanted = engine::MoveTowards(engine::Vec3(0), trailing, kMostLean);
    // A damped spring. The damping is below the critical value of about 26 for this stiffness, so
    // the model swings past upright before it settles.
    leanSpeed += ((wanted - lean) * kStiffness - leanSpeed * kDamping) * step;
    lean += leanSpeed * step;
    transform().SetLocalRotation(engine::FromEuler(lean));
}

}  // namespace game
