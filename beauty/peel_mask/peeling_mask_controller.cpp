// The start of the level, the player's choices, and which step gets the finger.

#include "beauty/peel_mask/peeling_mask_controller.h"

#include "beauty/peel_mask/followers/attach_to_object_vertex.h"
#include "beauty/peel_mask/followers/follow_targets.h"
#include "beauty/peel_mask/peel_mask_client.h"
#include "beauty/peel_mask/peel_mask_ingredient.h"
#include "beauty/peel_mask/pickers/ui_peel_mask_select.h"
#include "core/framework/input_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/gui/pointer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"
#include "level/camera/camera_position_controller.h"
#include "level/level.h"
#include "level/stations/station.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

constexpr float kOutOfSight = 100;
const engine::Vec2 kDragGain(100, 180);  ///< The screen is higher than it is wide.

// Needs a skinned mesh renderer that the search can find. The pointer is borrowed from the
// renderer, so use it at once.
engine::Material* MaterialWithin(const engine::Object& mask) {
    return mask.GetComponentInChildren<engine::SkinnedMeshRenderer>()->OwnMaterial().get();
}

}  // namespace

void PeelingMaskController::Describe(engine::Schema<PeelingMaskController>& schema) {
    schema.Field("sprinkleFollowTargets", &PeelingMaskController::sprinkleFollowTargets);
    schema.Field("sprinkleFollowTargetsFace", &PeelingMaskController::sprinkleFollowTargetsFace);
    schema.Field("popItFidgetHoles", &PeelingMaskController::popItFidgetHoles);
    schema.Field("peelMaskIngredient", &PeelingMaskController::peelMaskIngredient);
    schema.Field("ingredientSpawnPosition", &PeelingMaskController::ingredientSpawnPosition);
    schema.Field("grindTrigger", &PeelingMaskController::grindTrigger);
    schema.Field("peelMaskMachine", &PeelingMaskController::peelMaskMachine);
    schema.Field("dragSensitivity", &PeelingMaskController::dragSensitivity);
    schema.Field("maskFluid", &PeelingMaskController::maskFluid);
    schema.Field("juices", &PeelingMaskController::juices);
    schema.Field("maskFillAnim", &PeelingMaskController::maskFillAnim);
    schema.Field("jellyMask", &PeelingMaskController::jellyMask);
    schema.Field("jellyMaskMr", &PeelingMaskController::jellyMaskMr);
    schema.Field("InfluencerSpawnPoint", &PeelingMaskController::InfluencerSpawnPoint);
    schema.Field("onFace", &PeelingMaskController::onFace);
    schema.Field("alignMask", &PeelingMaskController::alignMask);
    schema.Field("cachedMask", &PeelingMaskController::cachedMask);
    schema.Field("maskSnapPosition", &PeelingMaskController::maskSnapPosition);
    schema.Field("velocityDecay", &PeelingMaskController::velocityDecay);
    schema.Field("maskSparks", &PeelingMaskController::maskSparks);
    schema.Field("faceSparks", &PeelingMaskController::faceSparks);
    schema.Field("placementSparks", &PeelingMaskController::placementSparks);
    schema.Field("eyebrowAttach", &PeelingMaskController::eyebrowAttach);
    schema.Field("ghostMask", &PeelingMaskController::ghostMask);
}

void PeelingMaskController::OnEnabled() {
    popItFidgetHoles->SetActive(LevelAssets::CurrentFunnel().popItFidgetPeelmasks);
}

// Both sounds loop, and otherwise stop only when the grind or the pull runs to its end, so leaving
// halfway has to silence them here.
void PeelingMaskController::OnDisabled() {
    peelingSound.StopSound();
    grindingSound.StopSound();
}

// Moves to Started before there is an ingredient; Press() tests for both, so a tap picks nothing
// up until SelectIngredient() has made one.
void PeelingMaskController::StartPeelMask() {
    CameraPositionController::SetCameraPosition(CameraPositions::PeelMaskMachine, 0, 0, false, {});
    state = PeelState::Started;
    jellyMaskMr->OwnMaterial()->SetFloat("_Filler", 0);
    ghostMask->SetActive(true);
    CanvasController::Instance()->ClosePanel(Panels::Ingame);
    if (IsRevenge()) eyebrowAttach->object().SetActive(false);
}

// From here Hold() calls DropSprinkles() with this index on each held frame, until enough have
// fallen and the state turns Passive.
void PeelingMaskController::SelectSprinkle(int idx) {
    state = PeelState::Sprinkle;
    currentSprinkleID = idx;
    PrepareClient();
    mainUI().EnableTutorialStep(kSprinkleStep);

    sprinkleSpawn = ingredientSpawnPosition->transform().Position();
}

// Makes the chosen ingredient and gives its colour to the carried mask, the face mask, the juices
// and the crushing particles. The mask in the mould gets it later, in ExtractMaskFluid().
void PeelingMaskController::SelectIngredient(int idx) {
    ingredient = engine::Instantiate(*MeshAssets::Instance().PeelMaskIngredients().at(idx), object());
    ingredientSize = ingredient->transform().LocalScale();
    PrepareClient();

    const engine::Color color = ingredient->maskOutputColorMachine;
    MaterialWithin(*alignMask)->SetMainColor(color);
    MaterialWithin(cachedMask->object())->SetMainColor(color);
    for (const engine::Ref<engine::Renderer>& juice : juices) juice->OwnMaterial()->SetMainColor(color);
    ingredient->crushingFX->startColor = color;

    // Must be read before the next line lifts the mask out of view: one at height 3 goes to 103.
    // It is kept as a local position because `onFace` hangs from the head bone, so it still fits
    // after the head has moved.
    cachedMaskStartPos = cachedMask->transform().LocalPosition();
    cachedMask->transform().SetPosition(cachedMask->transform().Position() + engine::kUp * kOutOfSight);
    mainUI().EnableTutorialStep(kGrindStep);
    // Sprinkling leaves the state Passive, in which Press() does nothing; Started lets the next
    // press pick the ingredient up.
    state = PeelState::Started;
}

// Both Select methods call this, whichever comes first. Only the call that finds no client creates
// her and hangs `onFace` from her head; later ones just play the idle animation and set the
// pimples again.
void PeelingMaskController::PrepareClient() {
    if (!influencer) {
        const int index = GameManager::CurrentLevel()->jellyMaskClientIDX;
        influencer = engine::Instantiate(*MeshAssets::Instance().influencers.at(index), InfluencerSpawnPoint);
        onFace->SetParent(Client().headBone);
    }
    influencer->GetComponent<engine::Animator>()->Play("PeelMaskIdle");
    // An ordinary level starts with pimples and a revenge level without; ApplyMaskToFace() turns
    // this round.
    Client().ShowPimples(!IsRevenge());
}

// Sends the finger to the step that `state` names. Press() runs before Hold(), and a pointer over
// the interface counts as let go.
void PeelingMaskController::OnFrame() {
    const bool reachesScene = station::TakesInput() && !engine::IsPointerOverInterface();
    if (reachesScene && engine::input::PointerWentDown()) Press();
    reachesScene&& engine::input::PointerIsHeld() ? Hold() : LetGo();
    // Needs no finger, so a released ingredient still moves on to its last wanted place.
    if (ingredientPickedUp) MoveIngredient();
    DecayWobble();
}

void PeelingMaskController::Press() {
    if (state == PeelState::Started && ingredient) PickUpIngredient();
    if (state == PeelState::Extract) ExtractMaskFluid();
}

// `maskFilled` is needed beside the state because Extract() enters Peel while the mould is still
// filling. `waitForTutorial` likewise holds the mask back during camera trips and animations.
void PeelingMaskController::Hold() {
    if (state == PeelState::Peel && maskFilled) Peel();
    if (state == PeelState::Align && !waitForTutorial) AlignMask();
    if (state == PeelState::PeelOffFace && !waitForTutorial) {
        PeelOffFace();
        // Follows only while the finger pulls, as LetGo() clears it on the first frame without
        // one; a revenge level leaves it off.
        eyebrowAttach->followVertex = !IsRevenge();
    }
    if (state == PeelState::Sprinkle) DropSprinkles(currentSprinkleID);
}

void PeelingMaskController::LetGo() {
    eyebrowAttach->followVertex = false;
}

PeelMaskClient& PeelingMaskController::Client() const {
    return *influencer->GetComponent<PeelMaskClient>();
}

UI_PeelMaskSelect& PeelingMaskController::mainUI() {
    return *CanvasController::Instance()->GetPopup<UI_PeelMaskSelect>();
}

bool PeelingMaskController::IsRevenge() {
    return GameManager::CurrentLevel()->isRevengeLevel;
}

std::array<engine::Material*, 3> PeelingMaskController::MaskMaterials() const {
    return {jellyMaskMr->OwnMaterial().get(), MaterialWithin(*alignMask), MaterialWithin(cachedMask->object())};
}

// At sensitivity 1 and a frame of 0.02 s, a drag of 0.1 gives 0.2 sideways but 0.36 upwards.
engine::Vec2 PeelingMaskController::DragStep() const {
    return InputManager::GetDeltaViewPortInput() * kDragGain * (engine::time::FrameTime() * dragSensitivity);
}

}  // namespace game
