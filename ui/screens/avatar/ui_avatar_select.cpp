#include "ui/screens/avatar/ui_avatar_select.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/haptics/haptic_feedback.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/avatar/avatar_element.h"

namespace game {
namespace {

void WearDefaultLook(const MeshAssets::PlayerAvatarDefault& defaults) {
    PlayerData::AvatarSettings look = PlayerData::avatarSettingsGet();
    look.hair = defaults.hair.name;
    look.clothes = defaults.clothes.name;
    look.makeup = defaults.makeup.name;
    look.jewleryOn = defaults.jewlery;
    PlayerData::avatarSettingsSet(look);
}

}  // namespace

void UI_AvatarSelect::Describe(engine::Schema<UI_AvatarSelect>& schema) {
    schema.Base<UI_Panel>();
    schema.Field("avatars", &UI_AvatarSelect::avatars);
    schema.Operation("ClickAvatar", &UI_AvatarSelect::ClickAvatar);
    schema.Operation("ClickAccept", &UI_AvatarSelect::ClickAccept);
    schema.Operation("ClickedBack", &UI_AvatarSelect::ClickedBack);
}

// On the first playthrough the portraits keep their authored marks.
void UI_AvatarSelect::OnStart() {
    for (int i = 0; i < std::ssize(avatars); ++i) {
        if (!PlayerData::FirstPlaythrough()) avatars[i]->isSelected = i == PlayerData::SelectedAvatarIdx();
        avatars[i]->SetUp();
    }
}

void UI_AvatarSelect::ClickAvatar(int clickedAvatarID) {
    for (int i = 0; i < std::ssize(avatars); ++i) {
        avatars[i]->isSelected = i == clickedAvatarID;
        SoundManager::PlaySound(SoundNames::Pop);
        HapticFeedback::Generate(UIFeedbackType::ImpactLight);
    }
    const engine::Ref<engine::Object> gallery = avatars.at(0)->object().Parent();
    gallery->GetComponent<engine::Animator>()->Play(fmt::format("Wiggle{}", clickedAvatarID + 1), 0, 0);
    PlayerData::SetSelectedAvatarIdx(clickedAvatarID);
}

void UI_AvatarSelect::ClickAccept() {
    if (PlayerData::FirstPlaythrough()) PlayerData::SetFirstPlaythrough(false);
    const int chosen = PlayerData::SelectedAvatarIdx();
    WearDefaultLook(MeshAssets::Instance().avatarDefaults.at(chosen));
    PlayerData::SetAvatarIconSprite(*MeshAssets::Instance().avatarImages.at(chosen));

    ClickedBack();
    GameManager::CurrentLevel()->InitInfluencer();
    SoundManager::PlaySound(SoundNames::Collect);
}

void UI_AvatarSelect::ClickedBack() {
    Close([] { CanvasController::Instance()->Open(Panels::Main); });
}

}  // namespace game
