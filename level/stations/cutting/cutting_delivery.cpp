// The board's trip to the blender and back.

#include "core/framework/feedback/collision_fx.h"
#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/object_sound_controller.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/assets/describe.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/renderer.h"
#include "level/camera/camera_position_controller.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/cutting/knife.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "level/stations/slicer/sliceable.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::RigidBody;
using engine::Vec3;

constexpr float kKnifeExitDistance = 10;
const Vec3 kBoardExit(-1, 5, 0);
// The board's local position between deliveries.
const Vec3 kBoardRest(0, -0.611f, 0);

// Seconds, at a speed-up of 1.
constexpr float kKnifeExitSeconds = 0.75f;
constexpr float kStraightFallSeconds = 0.35f;
constexpr float kBoardAwaySeconds = 2;
constexpr float kBoardReturnSeconds = 1;

float DeliverySeconds(float seconds) {
    // At a speed-up of 2, the board's 2 seconds away take 1.
    return seconds / LevelAssets::CurrentFunnel().cuttingToBlenderSpeedup;
}

}  // namespace

// Ends the cutting and sends the pieces off. Cutting and the knife's collider are switched off
// first, so that the leaving knife cuts nothing more.
void PlayerControllerCutting::CompleteCutting() {
    if (station::IsGamified()) {
        UI_Ingame::Panel().FeedbackBlenderFill(knifeCutProgress());
        UI_Ingame::Panel().ToggleBlenderFill(false);
    }
    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::None);
    moveBoard = onBoard = true;
    canCut = false;
    knifeCollider->SetEnabled(false);
    boardShadow->SetActive(false);
    // The knife backs out along its own forward axis and is hidden only once it is gone.
    station::MoveTo(
        *this, knife->object(), knife->transform().Position() - knife->transform().Forward() * kKnifeExitDistance,
        DeliverySeconds(kKnifeExitSeconds), [this] { station::SetVisible(knife->knifeMr->object(), false); });

    // Must come before the search below, which finds only what hangs under the board.
    ParentPiecesToBoard();
    std::vector<Ref<Object>> pieces;
    for (const Ref<Sliceable>& piece : cuttingBoardTransform->GetComponentsInChildren<Sliceable>()) {
        pieces.emplace_back(piece->object());
        piece->object().GetOrAddComponent<ObjectSoundController>()->isCollisionObject = true;
        CollisionFx::AddFlash(piece->object(), false);
    }
    CameraPositionController::SetCameraPosition(CameraPositions::Blender);
    BoardEndAnimation(std::move(pieces));
}

void PlayerControllerCutting::ParentPiecesToBoard() {
    for (const auto* slices : {&knife->cutObjects, &knife->cutOffObjects}) {
        for (const Ref<Object>& slice : *slices) {
            // Slices that have since been destroyed leave empty entries in the knife's lists.
            if (!slice) continue;
            slice->SetParent(cuttingBoardTransform);
            const Ref<RigidBody> body = slice->GetComponent<RigidBody>();
            body->isKinematic = true;  // For the rest of this frame.
            // Without a body of its own a slice simply follows the board; `ReleasePieces` gives it
            // a new one.
            engine::DestroyComponent(body);
        }
    }
}

void PlayerControllerCutting::BoardEndAnimation(std::vector<Ref<Object>> bPieces) {
    // Kept in a member, because the release and the delayed call after it still need the list.
    boardPieces = std::move(bPieces);
    station::LevelOf(*this).blenderController->AddFromCutting(*ingredient, *cuttingBoard, boardPieces,
                                                              moveToblenderTime, rotateToBlenderTime);
    // It stays level for as long as it can, as the pieces only lie on it.
    const engine::Curve lateTurn({{0, 0}, {0.5f, 0}, {1, 1, 3, 3}});
    // The curve stays at 0 for the first half, so all of the turning falls in the second. The
    // pieces are let go as the turn ends, not before.
    station::TurnTo(
        *this, *cuttingBoardTransform, cuttingboardEndPosition->transform().Rotation(),
        DeliverySeconds(rotateToBlenderTime), [this] { ReleasePieces(); }, lateTurn);
}

void PlayerControllerCutting::ReleasePieces() {
    // The board moves up and aside while the pieces fall, so that it does not stay in their way.
    station::MoveTo(*this, *cuttingBoardTransform, cuttingBoardTransform->transform().Position() + kBoardExit,
                    DeliverySeconds(moveBoardUpTime));
    for (const Ref<Object>& piece : boardPieces) {
        // A piece that has been switched off gets no body and does not fall.
        if (!piece->IsActive()) continue;
        RigidBody& body = *piece->GetOrAddComponent<RigidBody>();
        // Locks the depth axis, so the pieces first fall without drifting towards or away from the
        // camera side. The delayed call below lifts this after 0.35 s at a speed-up of 1.
        body.freezePosition = engine::kForward;
        body.isKinematic = false;
        body.isInterpolated = true;
        body.velocity = body.angularVelocity = {};
    }
    // From here on the pieces stand in for the ingredient.
    station::SetVisible(ingredient->object(), false);

    const RoutineStarter routines = RoutineHelper::For(this);
    routines.DelayedCall(DeliverySeconds(kStraightFallSeconds), [this] {
        for (const Ref<Object>& piece : boardPieces) {
            // By now a piece may have been destroyed or have lost its body, so both are checked.
            if (const Ref<RigidBody> body = piece ? piece->GetComponent<RigidBody>() : nullptr)
                body->freezePosition = {};
        }
    });
    // Timed from the release, not from the end of the board's rise, so `moveBoardUpTime` does not
    // shift it.
    routines.DelayedCall(DeliverySeconds(kBoardAwaySeconds), [this] { MoveBoardToStart(); });
}

void PlayerControllerCutting::MoveBoardToStart() {
    // The way back follows another speed-up than the way out: at 2 it takes half a second.
    const float seconds = kBoardReturnSeconds / LevelAssets::CurrentFunnel().mainToCuttingSpeedup;
    const engine::Transform& start = cutControllerStartPosition->transform();
    station::TurnTo(*this, *cuttingBoardTransform, start.Rotation(), seconds);
    // Turn and move take equally long, and `Reset` hangs on the move alone, so that it runs once.
    station::MoveTo(*this, *cuttingBoardTransform, start.Position(), seconds, [this] { Reset(); });
}

// Makes the board and knife ready for the next ingredient, after the board has travelled back.
void PlayerControllerCutting::Reset() {
    transform().SetPosition(cutControllerStartPosition->transform().Position());
    cutObject = oldCutObject;

    // Those that were cut again; the others have gone to the blender.
    for (const auto& spent :
         cuttingBoardTransform->GetComponentsInChildren<Sliceable>(engine::Search::IncludeInactive)) {
        // The search includes inactive objects, because a plain one would pass over switched-off
        // slices and leave them to pile up under the board.
        engine::Destroy(spent->object());
    }
    engine::DestroyComponent(cuttingBoard);
    cuttingBoardTransform->transform().SetLocalPosition(kBoardRest);
    boardShadow->SetActive(true);

    knife->Forget();
    engine::DestroyComponent(knifeRb);
    knife->transform().SetPosition(knifeResetPosition);
    // Cutting stays off after the reset until `canCut` is set again.
    moveBoard = canCut = mDown = false;
}

}  // namespace game
