/*
 * Runs the grating station as a chain of timed moves, each started when the one before arrives:
 * the grater comes in, then the ingredient, and Arm lets the player rub. Meanwhile the
 * ingredient's Grating calls back into OnGrater for the limits and ShowProgress for the display.
 * Its completion event resumes the chain at CompleteGrating, which carries both away and hands the
 * ingredient back. The later steps read the references that StartGrating stores, so it must run
 * first.
 */
#include "level/stations/grating/grating_controller.h"

#include "core/framework/feedback/collision_fx.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/grating/grating.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using Hint = UI_Ingame::TutorialMode;

constexpr float kArrivalTime = 1;
constexpr float kPlacingTime = 0.3f;
constexpr float kLeavingTime = 2;
constexpr float kParticlePitch = -90;
constexpr float kMostClogging = 1.6f;

// Where the ingredient may be rubbed, in the world.
constexpr float kXLimit = 1.7f;
constexpr float kNearZ = -3;
constexpr float kFarZ = -1.25f;

}  // namespace

void GratingController::Describe(engine::Schema<GratingController>& schema) {
    schema.Field("graterRb", &GratingController::graterRb);
    schema.Field("graterStartPosition", &GratingController::graterStartPosition);
    schema.Field("ingredientStartPosition", &GratingController::ingredientStartPosition);
    schema.Field("gratedMass", &GratingController::gratedMass);
    schema.Field("gratedParticles", &GratingController::gratedParticles);
    schema.Field("grateMaterial", &GratingController::grateMaterial);
    schema.Field("particlesScale", &GratingController::particlesScale);
    schema.Field("levelStop", &GratingController::levelStop);
    schema.Field("grateLevel", &GratingController::grateLevel);
}

// The ingredient must carry both a RigidBody and a Grating. The Grating is set up in full here but
// stays idle until Arm.
void GratingController::StartGrating(Ingredient& tIngredient) {
    ingredient = tIngredient;
    ingredientRb = tIngredient.object().GetComponent<engine::RigidBody>();
    grating = tIngredient.object().GetComponent<Grating>();
    grating->ongratingComplete.Subscribe(this, &GratingController::CompleteGrating);
    // Has to be set before AddShavings, which reads the particle colour from this material, and
    // before the main colour is taken from it below.
    grating->gratMat = station::OwnMaterialOf(tIngredient);
    grating->levelStop = levelStop;
    grating->gratLevel = grateLevel;
    grating->grateSpeed = tIngredient.grateSpeed;
    AddShavings();

    station::LevelOf(*this).bowl->SetStartLiquidLevel();
    crayonColor = grating->gratMat->MainColor();
    SetupColor(crayonColor);
    ShowProgress(0);

    // Recorded before Carry moves the grater, because CompleteGrating sends it back to this pose.
    graterReturnPosition = graterRb->transform().Position();
    graterReturnRotation = graterRb->transform().Rotation();
    graterRb->object().SetActive(true);
    const engine::Transform& place = graterStartPosition->transform();
    Carry(*graterRb, place.Position(), place.Rotation(), kArrivalTime,
          [this] { MoveIngredientInPlace(*ingredientRb, *ingredientStartPosition); });
}

void GratingController::AddShavings() const {
    grating->gratPs = engine::Instantiate(*gratedParticles, ingredientRb->transform().Position(),
                                          engine::FromEuler({kParticlePitch, 0, 0}), ingredientRb->object());
    grating->gratPs->transform().SetLocalScale(engine::Vec3(particlesScale));
    grating->SetParticlesColor();
    // Stays off until Arm, so no shavings fly while the ingredient is still on its way.
    grating->gratPs->object().SetActive(false);
}

void GratingController::SetupColor(const engine::Color& inC) const {
    grateMaterial->SetMainColor(inC);
    if (ingredient->contentMat) ingredient->contentMat->SetMainColor(inC);
}

void GratingController::MoveIngredientInPlace(engine::RigidBody& rb, const engine::Object& position) {
    Carry(rb, position.transform().Position(), position.transform().Rotation(), kPlacingTime, [this] { Arm(); });
}

void GratingController::Arm() const {
    UI_Ingame::SetTutorialMode(Hint::Swipe_Horizontal);
    grating->gratPs->object().SetActive(true);
    // This is the switch that Grating tests each frame; before it is set, touches do nothing to
    // the ingredient.
    grating->startGrating = true;
    if (station::IsGamified()) UI_Ingame::Panel().ToggleBlenderFill(true);
}

// The limits are fixed in the world and do not follow the grater, so moving its working place
// means changing them too. The height passes through unchanged.
engine::Vec3 GratingController::OnGrater(const engine::Vec3& point) const {
    return {engine::Clamp(point.x, -kXLimit, kXLimit), point.y, engine::Clamp(point.z, kNearZ, kFarZ)};
}

void GratingController::ShowProgress(float progress) const {
    station::LevelOf(*this).bowl->SetLiquidLevel(progress);
    station::ShowInMix(*ingredient, progress);
    gratedMass->SetActive(progress > 0);
    // The root makes the mass grow fast at first: a progress of 0.25 already gives half the full
    // height, 0.5 * 1.6 = 0.8.
    gratedMass->transform().SetLocalScale({1, std::sqrt(progress) * kMostClogging, 1});
}

void GratingController::CompleteGrating() {
    UI_Ingame::SetTutorialMode(Hint::None);
    UI_Ingame::OnStopRegular(*ingredient);
    // Done before the ingredient is parented to the grater, so that step does not add the
    // ingredient's own renderers to the flash.
    for (const auto& part : graterRb->object().GetComponentsInChildren<engine::MeshRenderer>()) {
        CollisionFx::AddFlash(part->object(), false);
    }
    // As a child of the grater the ingredient leaves with it in a single Carry. HandBack undoes
    // this.
    ingredientRb->object().SetParent(graterRb->object());
    Carry(*graterRb, graterReturnPosition, graterReturnRotation, kLeavingTime, [this] { HandBack(); });
}

void GratingController::HandBack() const {
    // Taken off the grater before that is deactivated, or the ingredient would go inactive along
    // with it.
    ingredient->object().SetParent(object().Parent());
    station::SetVisible(ingredient->object(), false);
    graterRb->object().SetActive(false);
    station::HandBack(*this, *ingredient);
}

void GratingController::Carry(engine::RigidBody& body, const engine::Vec3& position, const engine::Quat& rotation,
                              float seconds, engine::Action onArrival) {
    // A speed-up of 2 turns 1 second into 0.5. It must not be zero.
    const float duration = seconds / LevelAssets::CurrentFunnel().mainToGratingSpeedup;
    station::TurnTo(*this, body.object(), rotation, duration, {}, engine::Curve::Linear());
    // The turn and the move share duration and curve and so end together. Only the move gets the
    // callback, so `onArrival` is not run twice.
    station::MoveTo(*this, body.object(), position, duration, std::move(onArrival), engine::Curve::Linear());
}

}  // namespace game
