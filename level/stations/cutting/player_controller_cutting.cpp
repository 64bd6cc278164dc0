#include "level/stations/cutting/player_controller_cutting.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/cutting/cutting_board.h"
#include "level/stations/cutting/knife.h"
#include "level/stations/slicer/sliceable.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kRayLength = 999;
constexpr float kArrivalSeconds = 1;  ///< At a speed-up of 1.
constexpr float kHopHeight = 2.6f;    ///< Clears the board, which slides in underneath.
constexpr float kFillPerSecond = 2;
// Share of the ingredient's width that one slice takes under the Fixed control.
constexpr float kFirstSliceShare = 0.125f;

}  // namespace

void PlayerControllerCutting::Describe(engine::Schema<PlayerControllerCutting>& schema) {
    using Self = PlayerControllerCutting;
    schema.Field("controlType", &Self::controlType);
    schema.Field("knife", &Self::knife);
    schema.Field("knifeCollider", &Self::knifeCollider);
    schema.Field("knifeVisual", &Self::knifeVisual);
    schema.Field("cutObject", &Self::cutObject);
    schema.Field("cuttingBoardTransform", &Self::cuttingBoardTransform);
    schema.Field("cuttingboardEndPosition", &Self::cuttingboardEndPosition);
    schema.Field("boardShadow", &Self::boardShadow);
    schema.Field("cutDepth", &Self::cutDepth);
    schema.Field("cutTime", &Self::cutTime);
    schema.Field("speed", &Self::speed);
    schema.Field("rotationMultiplier", &Self::rotationMultiplier);
    schema.Field("rotX", &Self::rotX);
    schema.Field("upRot", &Self::upRot);
    schema.Field("downRot", &Self::downRot);
    schema.Field("aniCurve", &Self::aniCurve);
    schema.Field("flip", &Self::flip);
    schema.Field("moveToblenderTime", &Self::moveToblenderTime);
    schema.Field("rotateToBlenderTime", &Self::rotateToBlenderTime);
    schema.Field("moveBoardUpTime", &Self::moveBoardUpTime);
}

void PlayerControllerCutting::OnCreated() {
    // Its owner is still being made, and so is not the current level yet.
    cutControllerStartPosition = Object::Create("cutControllerStartPos", object().Parent());
    // The marker is a sibling of the station and not its child, so it keeps this pose when the
    // station itself moves.
    cutControllerStartPosition->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
    knifeResetPosition = knife->transform().Position();
    layerIdx = engine::layers::Index(Knife::kLayer);
    knife->flip = flip;
    station::SetVisible(knife->knifeMr->object(), true);
    // Stays off until the ingredient has landed, when PlaceIngredient turns it on.
    knifeCollider->SetEnabled(false);
}

void PlayerControllerCutting::Setup(Ingredient& ingredient) {
    this->ingredient = ingredient;
    Object& standIn = cutObject->object();
    standIn.SetActive(true);
    // Scale and mesh must be set before the placing below, which measures the collider's world
    // bounds.
    standIn.transform().SetLocalScale(ingredient.transform().LocalScale());

    engine::MeshCollider& collider = *standIn.GetComponent<engine::MeshCollider>();
    collider.SetMesh(ingredient.object().GetComponent<engine::Renderer>()->GetMesh());
    BoundingBoxCheckAndPlace(collider);
    cutObjectRb = standIn.GetOrAddComponent<engine::RigidBody>();
    cutObjectRb->isKinematic = true;
    // Read after the placing, because the travel of a piece under the Fixed control is measured
    // from here.
    cutObjectStartPosition = standIn.transform().Position();
    unclampedX = cutObjectStartPosition.x;
}

// Moves the collider's object to its place on the board and, for the Fixed control, derives the
// slice width and the length of the travel from its bounds.
void PlayerControllerCutting::BoundingBoxCheckAndPlace(engine::Collider& collider) {
    const engine::Bounds bounds = collider.WorldBounds();
    const Vec3 station = transform().Position();
    Vec3 place = collider.transform().Position();

    const auto below =
        engine::physics::Raycast({place, -engine::kUp}, kRayLength, engine::LayerMask::Of({"Container"}));
    // Rests the underside on the board: with the lowest point at 3 and the board at 1, the object
    // goes down by 2. If the first Container hit is no CuttingBoard, or there is no hit, the
    // height stays.
    if (below && below->collider->object().GetComponent<CuttingBoard>()) place.y += below->point.y - bounds.min.y;

    if (controlType == ControlType::Free) {
        place.x = 2 * station.x;
        place.z = station::LevelOf(*this).ingredientBowlPosition->transform().Position().z;
    } else {
        offset = bounds.Size().x * kFirstSliceShare;
        objectSize = bounds.Size().x - offset;
        // Leaves one slice to the right of the station. A width of 4 gives an offset of 0.5 and an
        // objectSize of 3.5; with the right edge at 2 and the station at 10, the object moves by
        // 8.5 and its edge ends at 10.5.
        place.x += station.x - (bounds.max.x - offset);
        place.z = station.z;
    }
    collider.transform().SetPosition(place);
}

void PlayerControllerCutting::StartCut(Ingredient& ingredient, IngredientBowl&) {
    this->ingredient = ingredient;
    PlaceIngredient();
    cutObject->object().SetActive(false);
    oldCutObject = std::exchange(cutObject, ingredient.object().GetOrAddComponent<Sliceable>());
    cutObject->IsSolid = cutObject->UseGravity = true;
    cutObject->ShareVertices = cutObject->SmoothVertices = false;
    cutObjectRb = ingredient.object().GetComponent<engine::RigidBody>();
    ingredient.object().GetComponent<engine::SphereCollider>()->SetEnabled(false);

    knifeRb = knife->object().GetOrAddComponent<engine::RigidBody>();
    knifeRb->isKinematic = true;
    // The top of the strokes is wherever the knife is now. knifeY has to start at the same height,
    // so that the first FreeMove sees the knife at the top and sends it down.
    knifeStartPosition = knife->transform().Position();
    knifeEndPosition = knifeStartPosition - engine::kUp * cutDepth;
    knifeY = knifeStartPosition.y;
    station::SetVisible(knife->knifeMr->object(), true);
    cuttingBoard = cuttingBoardTransform->GetOrAddComponent<engine::RigidBody>();
    cuttingBoard->isKinematic = true;
    boardStartPosition = cuttingBoardTransform->transform().Position();
    boardStartRotation = cuttingBoardTransform->transform().Rotation();
    if (station::IsGamified()) UI_Ingame::Panel().ToggleBlenderFill(true);
}

void PlayerControllerCutting::PlaceIngredient() {
    // A speed-up of 2 halves the flight to 0.5 seconds. The value must not be 0.
    const float seconds = kArrivalSeconds / LevelAssets::CurrentFunnel().mainToCuttingSpeedup;
    // Both ends are captured by value, so the flight is not affected when StartCut replaces
    // cutObject right afterwards.
    const auto hop = [this, from = ingredient->transform().Position(),
                      to = cutObject->transform().Position()](float t) {
        const Vec3 below = engine::Lerp(from, to, engine::SmoothStep(0, 1, t));
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the arc peaks at kHopHeight and
        // adds nothing at take-off or landing.
        ingredient->transform().SetPosition(below + engine::kUp * (kHopHeight * 4 * t * (1 - t)));
    };
    station::TurnTo(*this, ingredient->object(), cutObject->transform().Rotation(), seconds);
    RoutineHelper::For(this).Lerp(seconds, hop, [this] {
        // The knife looks for pieces on this layer alone, so the ingredient cannot be cut before
        // it lands.
        SetObjectLayer(ingredient->object());
        knifeCollider->SetEnabled(true);
        canCut = true;
        UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::Swipe);
    });
}

void PlayerControllerCutting::SetObjectLayer(Object& object) const {
    object.SetLayer(layerIdx);
}

// With async cutting the count rises when the slices are registered, which can be later than the
// stroke.
int PlayerControllerCutting::CutCount() const {
    return static_cast<int>(knife->cutObjects.size());
}

// The second part of the scale covers just 5 cuts: 5 cuts give 0.5, 10 give 1, 12 give 1.4 and 15
// give 2. It is not clamped, so more than 15 cuts would go above 2.
float PlayerControllerCutting::knifeCutProgress() const {
    const auto cuts = static_cast<float>(CutCount());
    return cuts < kEnoughCuts ? cuts / kEnoughCuts : 1 + (cuts - kEnoughCuts) / (kMostCuts - kEnoughCuts);
}

bool PlayerControllerCutting::TakesInput() const {
    return IsCutting() && station::TakesInput() && !GameManager::IsShowingInterstitial();
}

void PlayerControllerCutting::OnFrame() {
    if (!TakesInput()) return;
    if (station::WasPressed()) mDown = true;
    if (engine::input::PointerWentUp()) {
        // Feedback is for letting go too early, before there are enough cuts.
        if (station::IsGamified() && knifeCutProgress() < 1) UI_Ingame::Panel().FeedbackBlenderFill(knifeCutProgress());
        mDown = false;
    }
    if (controlType != ControlType::Free) return;

    if (mDown) FreeMove();
    if (!station::IsGamified()) return;
    // The bar glides after the real progress by at most 2 a second, so the 0.1 that one of the
    // first ten cuts adds takes 0.05 seconds to fill.
    lastKnifeCutProgress =
        engine::MoveTowards(lastKnifeCutProgress, knifeCutProgress(), kFillPerSecond * engine::time::FrameTime());
    UI_Ingame::Panel().SetBlenderFill(lastKnifeCutProgress);
}

void PlayerControllerCutting::OnPhysicsStep() {
    if (!TakesInput()) return;
    if (controlType == ControlType::Fixed) {
        // A held pointer starts the next stroke as soon as the last one has ended.
        if (mDown && !isStarted) OldMove();
        return CheckComplete();
    }
    if (mDown) MoveKnife();
    // In a gamified level a held pointer can go on to 15 cuts, and letting go settles for 10. At
    // 12 cuts the station waits while the pointer is down and completes on the first step after
    // the release.
    if (CutCount() >= (mDown && station::IsGamified() ? kMostCuts : kEnoughCuts)) CompleteCutting();
}

}  // namespace game
