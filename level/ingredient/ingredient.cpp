/*
 * Prepares an ingredient when it is created, then offers the calls with which the level takes it
 * through its life: set up, picked up, dropped in, sent back or finished. The calls change a few
 * flags here, and tell the rest of the game through the ingredient's events, the in-game UI and
 * haptics. Rigid bodies are gathered at creation and held kinematic until EnableRigidbodyInBowl
 * hands them to physics. An effect that may outlive its ingredient is put in a list shared by all
 * ingredients, which ClearUnparentedPts empties.
 */
#include "level/ingredient/ingredient.h"

#include "core/framework/feedback/collision_fx.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_material.h"
#include "level/bowl/liquid_look.h"
#include "level/camera/camera_position_controller.h"
#include "level/level.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

constexpr float kDragInBowl = 5;
constexpr float kCameraReturnTime = 1;
constexpr float kScoopSoundInterval = 0.5f;
constexpr float kMeltFadeTime = 0.1f;

// Kept as a service and not in an ingredient, so that the list is still there when the ingredients
// that filled it are gone.
struct LeftEffects {
    std::vector<engine::Ref<engine::ParticleSystem>> unparentedPTs;
};

}  // namespace

// The strings are the names in the data and are independent of the members: renaming a member
// leaves its registered name as it was. Progress and other running state is not registered.
void Ingredient::Describe(engine::Schema<Ingredient>& schema) {
    schema.Field("displayName", &Ingredient::displayName);
    schema.Field("ingredientIcon", &Ingredient::ingredientIcon);
    schema.Field("isRVIngredient", &Ingredient::isRVIngredient);
    schema.Field("bowlAction", &Ingredient::bowlAction);
    schema.Field("substanceType", &Ingredient::substanceType);
    schema.Field("completionSpeed", &Ingredient::completionSpeed);
    schema.Field("textureName", &Ingredient::textureName);
    schema.Field("darkensColorBlend", &Ingredient::darkensColorBlend);
    schema.Field("blendFactor", &Ingredient::blendFactor);
    schema.Field("ingredientContentMrs", &Ingredient::ingredientContentMrs);
    schema.Field("ptToUnparent", &Ingredient::ptToUnparent);

    schema.Field("animationStepsType", &Ingredient::animationStepsType);
    schema.Field("scoopType", &Ingredient::scoopType);
    schema.Field("completionSteps", &Ingredient::completionSteps);
    schema.Field("animStepsCompleteDelay", &Ingredient::animStepsCompleteDelay);
    schema.Field("maxSwipeSpeed", &Ingredient::maxSwipeSpeed);
    schema.Field("toolPivot", &Ingredient::toolPivot);
    schema.Field("moveAxis", &Ingredient::moveAxis);
    schema.Field("animStepMoveXLimit", &Ingredient::animStepMoveXLimit);
    schema.Field("animStepMoveYLimit", &Ingredient::animStepMoveYLimit);

    schema.Field("ingredientIsGroup", &Ingredient::ingredientIsGroup);
    schema.Field("blenderMaterial", &Ingredient::blenderMaterial);
    schema.Field("blenderLiquidLevel", &Ingredient::blenderLiquidLevel);
    schema.Field("blendingDebris", &Ingredient::blendingDebris);
    schema.Field("blendingGOs", &Ingredient::blendingGOs);
    schema.Field("pourInBlenderParticles", &Ingredient::pourInBlenderParticles);
    schema.Field("grateSpeed", &Ingredient::grateSpeed);
    schema.Field("meltAmount", &Ingredient::meltAmount);
    schema.Field("meltCurve", &Ingredient::meltCurve);
    schema.Field("cutStartYOffset", &Ingredient::cutStartYOffset);

    schema.Field("cutSplashCol", &Ingredient::cutSplashCol);
    schema.Field("isPrimaryColor", &Ingredient::isPrimaryColor);
    schema.Field("animStepMoveDirection", &Ingredient::animStepMoveDirection);
    schema.Field("material", &Ingredient::material);

    schema.Operation("HapticEvent", &Ingredient::HapticEvent);
    schema.Operation("AddPourLiquidInBowl", &Ingredient::AddPourLiquidInBowl);
}

void Ingredient::OnCreated() {
    // Registered while it is still a child of the ingredient; LeaveEffectBehind only moves it
    // later. ClearUnparentedPts therefore also reaches the effects of ingredients that were never
    // finished.
    if (ptToUnparent) {
        auto& effects = engine::Service<LeftEffects>().unparentedPTs;
        // Effects that are already gone leave null entries, which would otherwise pile up.
        std::erase(effects, nullptr);
        effects.push_back(ptToUnparent);
    }
    Flash(true);
    // Counting from now keeps the scoop sound quiet for the first half second of the ingredient's
    // life.
    lastScoopAudioTime = engine::time::Now();
    renderers = object().GetComponentsInChildren<engine::Renderer>();
    CollectBodies();
    MakeContentMaterial();

    // Only for swiping do these two parts start hidden. They are found by name, and one that does
    // not exist is passed over.
    if (bowlAction != BowlAction::AnimationSteps || animationStepsType != AnimationStepsType::Swipe) return;
    for (const std::string_view name : {"InsideSpoon", "SpoonMasker"}) {
        if (const engine::Ref<engine::Object> part = object().FindDescendant(name)) part->SetActive(false);
    }
}

void Ingredient::OnDestroyed() {
    // An ingredient destroyed in the middle of a shake has not been through StopAdding, so its
    // looping sound has to be ended here.
    shakeAudio.StopSound();
}

void Ingredient::CollectBodies() {
    rbs = object().GetComponentsInChildren<engine::RigidBody>();
    const int blending = engine::layers::Index("BlendingObj");
    // Bodies on this layer drop out of `rbs`, so they are neither made kinematic here nor released
    // in EnableRigidbodyInBowl.
    std::erase_if(rbs, [blending](const auto& body) { return body->object().Layer() == blending; });
    for (const engine::Ref<engine::RigidBody>& body : rbs) body->isKinematic = true;
}

void Ingredient::MakeContentMaterial() {
    // A clone, because the look is written into it: writing to the shared material would change
    // other ingredients too. Without a look for `textureName` the clone stays as it is.
    contentMat = ColorStyles::Instance().ingredientContentMaterial->Clone();
    if (const ColorStyles::IngredientTextures* look = GetSelectedTexture()) kBaseLook.Write(*contentMat, *look);
    for (const engine::Ref<engine::Renderer>& renderer : ingredientContentMrs) renderer->SetMaterial(contentMat);
}

const std::string& Ingredient::DisplayName() const {
    return displayName.empty() ? object().Name() : displayName;
}

const ColorStyles::IngredientTextures* Ingredient::GetSelectedTexture() const {
    return ColorStyles::GetIngredientTexture(textureName);
}

// With 3 steps of which 2 are done this is 2 / 3, about 0.67. The cast comes before the division,
// which in whole numbers would give 0. `completionSteps` must be above 0.
float Ingredient::totalCompletionProgress() const {
    if (bowlAction != BowlAction::AnimationSteps) return completionProgress;
    return static_cast<float>(stepsCompleted) / completionSteps;
}

float Ingredient::totalNextCompletionProgress() const {
    if (bowlAction != BowlAction::AnimationSteps) return completionProgress;
    // With 3 steps and 1 done this is 2 / 3. The cap lies one above the number of steps, so with
    // all 3 done it is 4 / 3, and callers have to expect a value above 1.
    return static_cast<float>(std::clamp(stepsCompleted + 1, 0, completionSteps + 1)) / completionSteps;
}

void Ingredient::Setup(const LevelRecords::IngredientSetup& setup) {
    object().SetLayer(engine::layers::Index("Ingredient"));
    object().SetName(setup.ingredientType);
    ingredientSetup = setup;
    ingredientData = MeshAssets::GetIngredientData(setup.ingredientType);
    // The ingredient must already stand in its place when Setup is called, since its position at
    // this moment is remembered.
    ingredientStartPos = transform().Position();
}

void Ingredient::SetSplatMapColor(int i) {
    splatMapColorIdx = i;
    // Inactive pieces are included, so that one which is shown later already fills the right
    // channel.
    for (const auto& piece : object().GetComponentsInChildren<IngredientMaterial>(engine::Search::IncludeInactive)) {
        piece->channelFill = i;
    }
}

void Ingredient::PickedUp() {
    OnPickedUp.Raise(*this);
    StopBlink();
    UI_Ingame::OnPickupIngredient(*this);
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

void Ingredient::DroppedIn() {
    HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
    OnDroppedIn.Raise(*this);
    UI_Ingame::OnPutDownIngredient(*this);
}

void Ingredient::EnableRigidbodyInBowl(const engine::Vec3& speed) {
    // The animator goes off first, or it would go on posing the parts that physics is now to move.
    if (const auto animator = object().GetComponent<engine::Animator>()) animator->SetEnabled(false);
    for (const engine::Ref<engine::RigidBody>& body : rbs) {
        // The list dates from creation, and a body may have been destroyed since.
        if (!body) continue;
        body->isKinematic = false;
        body->isInterpolated = true;
        body->drag = body->angularDrag = kDragInBowl;
        body->velocity = speed;
    }
}

void Ingredient::ReturnToIdle() {
    CameraPositionController::SetCameraPosition(CameraPositions::AddIngredients, kCameraReturnTime, 0, false, {});
    // If a gamified shake has already reached 1, this completes the ingredient instead of merely
    // stopping it. Otherwise the progress is kept, and the next shake or hold goes on from it.
    // Either way the idle event comes last.
    ToggleShake(false);
    ToggleHold(false);
    OnReturnToIdle.Raise(*this);
    UI_Ingame::OnPutDownIngredient(*this);
}

void Ingredient::AddedIngredient() {
    ToggleHold(false);
    ToggleShake(false);
    // Must follow the toggles: with the progress already at 1, ToggleShake(false) in a gamified
    // level would take the path for completing and announce a finish of its own.
    completionProgress = 1;
    completed = true;
    OnReturnToIdle.Raise(*this);
    if (const auto collider = object().GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void Ingredient::Flash(bool useBlink) {
    for (const auto& renderer : object().GetComponentsInChildren<engine::MeshRenderer>()) {
        CollisionFx::AddFlash(renderer->object(), useBlink);
    }
}

void Ingredient::StopBlink() {
    for (const auto& renderer : object().GetComponentsInChildren<engine::MeshRenderer>()) {
        CollisionFx::StopBlink(renderer->object());
    }
}

void Ingredient::StartMelt() {
    // The animator is not checked for null, so an ingredient that melts must have one, with a
    // state of this name.
    object().GetComponent<engine::Animator>()->CrossFade("MeltingPrep", kMeltFadeTime);
}

void Ingredient::HapticEvent(UIFeedbackType feedbackType) {
    HapticFeedback::Generate(feedbackType);
    // Each event vibrates, but sounds are more than half a second apart. Of events at 1.0, 1.2,
    // 1.4 and 1.6 seconds, those at 1.0 and 1.6 are heard if none was shortly before.
    if (engine::time::Now() - lastScoopAudioTime <= kScoopSoundInterval) return;

    lastScoopAudioTime = engine::time::Now();
    // The name is built from the enum value, so a new ScoopType needs a sound called "Scoop" plus
    // its name.
    SoundManager::PlaySound("Scoop" + std::string(engine::EnumName(scoopType)));
}

void Ingredient::AddPourLiquidInBowl(float pourDuration) {
    if (substanceType == SubstanceType::Liquid) GameManager::CurrentLevel()->PourIngredientInBowl(pourDuration);
}

void Ingredient::LeaveEffectBehind() {
    // Under the level, the effect no longer shares the fate of the ingredient's object.
    if (ptToUnparent) ptToUnparent->object().SetParent(GameManager::CurrentLevel()->object());
}

void Ingredient::ClearUnparentedPts() {
    // The exchange empties the shared list before the first effect is destroyed, so no dead
    // entries stay in it. Those that went with their ingredient are null by now and are skipped.
    for (const auto& effect : std::exchange(engine::Service<LeftEffects>().unparentedPTs, {})) {
        if (effect) engine::Destroy(effect->object());
    }
}

}  // namespace game
