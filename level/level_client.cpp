// The client: seating her, bringing her the product, and watching her put it on.

#include "level/level.h"

#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/transform_extensions.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/camera/camera_position_controller.h"
#include "level/client/makeup_application.h"
#include "level/container/ingredient_container.h"
#include "sdk/sdk.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/ingame/ui_progress_dots.h"

namespace game {
namespace {

// Seconds from the start of the pose until the Next button is offered.
constexpr float kPoseTime = 4.8f;
constexpr float kPauseBeforeWin = 1;

// Gives null for a type that has no region of its own, such as None.
std::shared_ptr<engine::Texture> RegionMask(MakeupApplicationType type) {
    const MeshAssets::ApplicationMask& masks = MeshAssets::Instance().applicationMask;
    switch (type) {
        case MakeupApplicationType::Eyes: return masks.eyeShadowMask;
        case MakeupApplicationType::Lips: return masks.lipMask;
        case MakeupApplicationType::Cheeks: return masks.blushMask;
        case MakeupApplicationType::Face: return masks.faceMask;
        default: return nullptr;
    }
}

// Takes position and rotation from `place`, but not its scale.
engine::Ref<engine::Object> InstantiateAt(const engine::Object& original, const engine::Object& place,
                                          engine::Ref<engine::Object> parent) {
    return engine::Instantiate(original, place.transform().Position(), place.transform().Rotation(), parent);
}

}  // namespace

// Replaces the avatar standing in the scene with the one the player selected. Without a face in
// the scene it does nothing.
void Level::InitInfluencer() {
    if (!face) return;

    engine::Object& previous = face->object();
    // `at` throws if the saved index is beyond the list of avatars.
    const engine::Object& avatar = *MeshAssets::Instance().influencers.at(PlayerData::SelectedAvatarIdx());
    // The old avatar supplies the place and the parent, so it may only be destroyed after this.
    influencer = InstantiateAt(avatar, previous, previous.Parent());
    engine::Destroy(previous);
    // Both pointers must move to the new avatar, as the component they held goes with the old one.
    face = makeupApplication = influencer->GetComponentInChildren<MakeupApplication>();
    // For the manual brush the tool, the automatic material and the mask are left out;
    // SkipManualApplyMakeup adds the tool and the mask if the player passes on the brush.
    if (LevelAssets::CurrentFunnel().ApplyMakeUpOnGameOver || levelType == LevelType::ApplyMakeUp)
        return SeatForBrush();

    AddApplyTool();
    // Fills faceAfterTexture and useGlitter, which are written to the skin below, so it has to
    // come before that.
    SetTextureResult();
    face->faceRenderer()->SetMaterial(face->applyMakeupAutoMat);
    engine::Material& skin = face->FaceMaterial();
    skin.SetTexture("_AfterTex", faceAfterTexture);
    skin.SetFloat("_UseGlitter", useGlitter);
    SetRegionMask();
}

void Level::SetRegionMask() const {
    face->FaceMaterial().SetTexture("_MaskTex", RegionMask(makeupApplicationType));
}

// Does nothing without a face, or when no tool is found under applyToolName.
void Level::AddApplyTool() const {
    const MeshAssets::ApplyToolData* tool = MeshAssets::GetApplyTool(applyToolName);
    if (face && tool) InstantiateAt(*tool->template_, *face->toolPosition, face->toolPosition);
}

// The last ingredient group decides the look. With no groups, or no result texture in the last
// one, both fields keep their earlier values.
void Level::SetTextureResult() {
    if (ingredientGroupSettings.empty()) return;
    if (const ColorStyles::IngredientTextures* result = ingredientGroupSettings.back().resultTexture()) {
        faceAfterTexture = result->tex;
        useGlitter = result->glitter;
    }
}

// Without a face the container stays where it is, lid included. The bowl is still needed here for
// its colour and glitter.
void Level::MoveContainerToFace(float duration) {
    engine::log::Info("Move Container To Face");
    if (!face) return;

    if (levelType == LevelType::Bonus) {
        face->SetBonusLevel(bowl->ResultColor(), bowl->ResultGlitters());
    } else {
        // Overrides the value that InitInfluencer took from the last group's texture with what is
        // really in the bowl.
        face->FaceMaterial().SetFloat("_UseGlitter", bowl->ResultGlitters());
    }
    container->LeaveLid();

    // Both ends are looked up again at each step, so the container still meets the face if its
    // container position moves meanwhile.
    const auto carry = [this](float t) {
        TransformExtensions::Lerp(container->object(), *ingredientContainerPosition, *face->containerPosition, t);
    };
    // A duration of 2 with a speedup of 2 takes 1 s. The container is parented to the face only at
    // the end, so that it stays with her from then on.
    RoutineHelper::For(this).Lerp(duration / LevelAssets::CurrentFunnel().camTransitionSpeedup,
                                  engine::Curve::EaseInOut(), carry,
                                  [this] { container->object().SetParent(face->containerPosition); });
}

// OnFrame calls this on each unpaused frame in the ApplyMakeup state, as the camera's arrival is
// found by polling its position.
void Level::PoseWhenCameraArrives() {
    if (applyMakeupComplete) return;
    if (!CameraPositionController::IsCameraOnPosition(cam->transform().Position(), CameraPositions::ApplyMakeup))
        return;

    // Set before anything else, or the following frames would start the pose and the delayed
    // button again.
    applyMakeupComplete = true;
    if (face) {
        face->PoseForCamera();
        face->FaceMaterial().SetColor("_AfterColor", bowl->ResultColor());
    }
    RoutineHelper::For(this).DelayedCall(kPoseTime, [this] {
        OfferNext([this] {
            sdk::Ads().ShowInterstitial("PoseComplete");
            ApplyMakeupComplete();
        });
    });
}

// Ends the level. The flag is set here as well, so that the pose can't start after a direct call.
void Level::ApplyMakeupComplete() {
    applyMakeupComplete = true;
    // The groups count from 0 and two steps follow them: with 3 groups these are 0 to 2, the
    // container is 3 and the make-up is 4.
    UI_Ingame::ProgressDots().OnCompletedIngredientGroup(static_cast<int>(ingredientGroupSettings.size()) + 1);
    SetLevelState(LevelState::LevelComplete);
    CameraPositionController::SetCameraPosition(CameraPositions::LevelComplete);
    // The crowd goes on sounding through this pause and is stopped only after the win is reported.
    RoutineHelper::For(this).DelayedCall(kPauseBeforeWin, [this] {
        GameManager::Instance()->PlayerWon();
        StopCrowd();
    });
}

// May be called twice in one level, by FillContainerComplete and then by SkipManualApplyMakeup.
// The checks keep the running loops; overwriting their handles would leave sounds that StopCrowd
// can't reach.
void Level::StartCrowd() {
    if (!audioRumbling) audioRumbling = SoundManager::PlayLooping(SoundNames::Rumbling);
    if (!audioReaction) audioReaction = SoundManager::PlayLooping(SoundNames::Reactions);
}

// Unload calls this even if the crowd never started, so the handles may be empty here.
void Level::StopCrowd() const {
    audioRumbling.StopSound();
    audioReaction.StopSound();
}

}  // namespace game
