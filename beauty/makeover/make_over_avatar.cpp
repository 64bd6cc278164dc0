// The makeover of the player's own avatar, from her saved look to her new picture.

#include "beauty/makeover/make_over_controller.h"

#include "beauty/makeover/make_over_client.h"
#include "beauty/makeover/ui_make_over.h"
#include "beauty/makeover/ui_progress_dots_make_over.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/settings/color_styles.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "level/camera/camera_position_controller.h"
#include "level/client/makeup_application.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/main/ui_main.h"
#include "ui/screens/photo/ui_photo_filter.h"
#include "ui/screens/rate_us/ui_rate_us.h"

namespace game {
namespace {

constexpr int kPhotoSize = 1024;

// A name without a picture leaves the texture as it is, so a newly made backdrop keeps the one
// from its template.
void Paint(engine::Renderer& bg, const std::string& name) {
    if (const auto picture = ColorStyles::GetAvatarBG(name)) bg.OwnMaterial()->SetMainTexture(picture->texture);
}

}  // namespace

// Hides the main panel and the level's own client, puts the saved look on the chosen avatar and
// begins with the hair. FinishAvatarMakeover is the counterpart that shows both again and runs
// onAvatarCompleted.
void MakeOverController::StartAvatarMakeover(engine::Action onAvatarCompleted) {
    SetMainPanelAlpha(0);
    onAvatarMakeoverCompleted = std::move(onAvatarCompleted);
    isAvatarMakeover = true;
    ShowLevelsClient(false);

    // A copy, so all the selections below start from the look as it was saved, even if the stored
    // one changes meanwhile.
    const PlayerData::AvatarSettings look = PlayerData::avatarSettingsGet();
    EnterStudio(*MeshAssets::Instance().avatars.at(PlayerData::SelectedAvatarIdx()));
    SelectHair(look.hair, false);
    SelectClothes(look.clothes, false);
    SelectMakeup(look.makeup, false);
    UI_ProgressDotsMakeOver::InOverlay().ResetDots();

    const engine::Object& backdrop = *engine::resources::LoadTemplate("Makeover/PhotoBackdrop");
    // SelectBG paints this renderer without checking it, so it has to exist before a background
    // can be chosen.
    bg = engine::Instantiate(backdrop, object())->GetComponent<engine::Renderer>();
    Paint(*bg, look.bg);
    CameraPositionController::SetCameraPosition(CameraPositions::MakeOverClose);
    StartSelectHair();
    client->ShowJewels(false);
}

// Changes one field of the saved look, picked by the member pointer. The whole look is read anew,
// altered and written back, so saving a new bg keeps the stored hair, clothes and makeup.
void MakeOverController::Remember(std::string PlayerData::AvatarSettings::*choice, const std::string& name) const {
    if (!isAvatarMakeover) return;

    PlayerData::AvatarSettings look = PlayerData::avatarSettingsGet();
    look.*choice = name;
    PlayerData::avatarSettingsSet(look);
}

// A level may lack either of the two rigs, so an empty one is skipped.
void MakeOverController::ShowLevelsClient(bool show) {
    for (const engine::Ref<MakeupApplication>& rig : {level()->face, level()->makeupApplication}) {
        if (rig) rig->object().SetActive(show);
    }
}

void MakeOverController::AvatarConfirmSteps() {
    UI_MakeOver::OpenAvatarBG(this);
}

void MakeOverController::SelectBG(const std::string& newBG) {
    Paint(*bg, newBG);
    Remember(&PlayerData::AvatarSettings::bg, newBG);
    bg->object().SetActive(true);
}

// Renders a single picture from the close-up pose and calls onComplete before returning. The photo
// is shared, so a receiver that keeps its pointer keeps the texture alive.
void MakeOverController::TakePhoto(const std::function<void(Photo)>& onComplete) const {
    const engine::Transform& place =
        CameraPositionController::Instance()->PoseOf(CameraPositions::MakeOverCloseSS).transform();
    engine::Camera& camera = *GameManager::Instance()->ssCam;
    camera.transform().SetPositionAndRotation(place.Position(), place.Rotation());

    const Photo photo = std::make_shared<engine::RenderTexture>(engine::IVec2(kPhotoSize));
    camera.target = photo;
    camera.Render();
    // Detached before the callback, so later renders of this camera do not draw over the finished
    // photo.
    camera.target = nullptr;
    if (onComplete) onComplete(photo);
}

void MakeOverController::PhotographAvatar() {
    TakePhoto([this](const Photo& photo) {
        CanvasController::Instance()->CloseOverlay(Overlays::MakeOver);
        // TakePhoto has called back by the time it returns, so a bare this is enough for the outer
        // lambda. This one is handed on to the photo screen and holds a Ref instead.
        const auto keep = [self = engine::Ref<MakeOverController>(this)](const Photo& picture) {
            self->FinishAvatarMakeover(*picture);
        };
        UI_PhotoFilter::Open(photo, client->headT, keep, true, true, false);
    });
}

// Stores the picture first, then brings back the main screen, normal time, the start camera and
// the level's client, so the completion action finds all of that in place. The action may be
// empty.
void MakeOverController::FinishAvatarMakeover(const engine::RenderTexture& picture) {
    PlayerData::avatarIconRT(picture);
    CanvasController::Instance()->GetPanel<UI_Main>()->ResumeAnimations();
    SetMainPanelAlpha(1);
    engine::time::SetScale(1);
    CameraPositionController::SetCameraPosition(CameraPositions::Start, 0, true);
    ShowLevelsClient(true);
    if (onAvatarMakeoverCompleted) onAvatarMakeoverCompleted();
    UI_RateUs::TryShow();
}

}  // namespace game
