// Handing the product to the player's own brush, or back to the client.

#include "level/level.h"

#include "beauty/brush/apply_makeup.h"
#include "core/framework/feedback/feedback_manager.h"
#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "level/camera/camera_position_controller.h"
#include "level/client/makeup_application.h"
#include "level/container/ingredient_container.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

// Seconds.
constexpr float kClosingTime = 2;
constexpr float kSavedPopTime = 0.55f;
// MoveContainerToFace still divides this by the funnel's camTransitionSpeedup.
constexpr float kJourneyToFace = 2;

}  // namespace

// Subscribing comes first so that the state change in GoToPlayerApplyMakeUp is heard.
// InitInfluencer must also run before it, because it replaces the avatar whose material and brush
// are then set up. This path needs a face.
void Level::StartApplyMakeUpLevel() {
    OnLevelStateChanged().Subscribe(this, &Level::LevelStateChanged);
    InitInfluencer();
    GameManager::Instance()->ApplyMakeupLevelStarted();
    GoToPlayerApplyMakeUp();
    CanvasController::Instance()->ClosePanel(Panels::Ingame);
}

// InitInfluencer ends with this, on the new avatar, when the player is to do the make-up by hand.
void Level::SeatForBrush() const {
    face->Brush()->SetEnabled(true);
    face->influencerAnimator->SetBool("IsApplyMakeUp", true);
}

// FillContainerComplete comes here instead of going to the client when the funnel has
// ApplyMakeUpOnGameOver.
void Level::ShowSavedProduct() {
    SetLevelState(LevelState::PlayerApplyMakeup);
    CameraPositionController::SetCameraPosition(CameraPositions::NewMakeUpSaved);
    CanvasController::Instance()->ClosePanel(Panels::Ingame);
    // A container without an animator skips the closing, but the wait below stays the same.
    if (container->anim) container->anim->Play("CloseLid");

    RoutineHelper::For(this).DelayedCall(kClosingTime, [this] {
        HapticFeedback::Generate(UIFeedbackType::Success);
        SoundManager::PlaySound(SoundNames::Collect);
        engine::Instantiate(*MeshAssets::Instance().containerSavedPFX, container->transform().Position(), {}, object());
        FeedbackManager::Scale(container->object(), kSavedPopTime, 1);
        // The popup opens together with the effects; it does not wait for the pop to end.
        PlaySaveMakeUpAnimation();
    });
}

void Level::PlaySaveMakeUpAnimation() {
    CanvasController::Instance()->Open(Popups::SaveMakeUpPopUp);
}

// Works on the current `face`, so it has to be called after InitInfluencer has swapped the avatar.
void Level::GoToPlayerApplyMakeUp() {
    SetLevelState(LevelState::PlayerApplyMakeup);
    CameraPositionController::SetCameraPosition(CameraPositions::PlayerApplyMakeUp);
    face->faceRenderer()->SetMaterial(face->applyMakeupManualMat);
    face->Brush()->OnCreated();
    CanvasController::Instance()->Open(Overlays::ApplyMakeUpUI);
}

// Joins the automatic path late. InitInfluencer returned early for the manual brush, so the tool
// and the region mask that it left out are added here. Once the state is ApplyMakeup,
// PoseWhenCameraArrives takes over from OnFrame. The bowl must still exist, since
// MoveContainerToFace reads its result.
void Level::SkipManualApplyMakeup() {
    face->ResetAnim();
    SetLevelState(LevelState::ApplyMakeup);
    CameraPositionController::SetCameraPosition(CameraPositions::ApplyMakeup);
    StartCrowd();
    MoveContainerToFace(kJourneyToFace);
    AddApplyTool();
    SetRegionMask();
}

}  // namespace game
