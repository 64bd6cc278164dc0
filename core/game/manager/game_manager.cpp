/*
 * Brings the game up and handles the Android back key. OnCreated does the work in a fixed order:
 * assets first, then the camera, frame rate and gravity, then a level with the main panel over it.
 * After that, advertisements pause and resume the game through a callback that also sets the
 * shared flag behind IsShowingInterstitial.
 */
#include "core/game/manager/game_manager.h"

#include "core/framework/utilities/curve_manager.h"
#include "core/framework/utilities/layer_manager.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/player/player_data.h"
#include "core/game/settings/game_settings.h"
#include "engine/animation/animator.h"
#include "engine/device/input.h"
#include "engine/device/platform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "level/camera/camera_position_controller.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/sales/ui_missions.h"
#include "ui/screens/settings/plain_popups.h"
#include "ui/screens/settings/ui_settings.h"
#include "ui/screens/unlocks/ui_unlocked_ingredients.h"

namespace game {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kEarthGravity = 9.81f;

// This has to precede the rest of the setup, which reads gravity from GameSettings and levels from
// LevelAssets.
void InitAssets() {
    GameSettings::Instance().Init();
    CurveManager::Instance().Init();
    MeshAssets::Instance().Init();
    LevelAssets::Instance().Init();
    LayerManager::Instance().Init();
}

/// Closes the first shown of these popups; false when none is shown.
template <class... Screens>
bool CloseFirstShown() {
    // The order of the template arguments is the order of precedence. A popup may be null here, so
    // the loop tests for it.
    const std::initializer_list<engine::Ref<UI_ElementBase>> popups{
        CanvasController::Instance()->GetPopup<Screens>()...};
    for (const engine::Ref<UI_ElementBase>& popup : popups) {
        if (!popup || !popup->IsActiveAndEnabled()) continue;
        // A popup that is already closing is not closed again but still counts as shown, so a
        // second press does not quit the game.
        if (!popup->IsClosing()) popup->Close();
        return true;
    }
    return false;
}

}  // namespace

void GameManager::Describe(engine::Schema<GameManager>& schema) {
    schema.Field("cam", &GameManager::cam);
    schema.Field("ssCam", &GameManager::ssCam);
    schema.Field("microwave", &GameManager::microwave);
    schema.Field("microwaveBowlPos", &GameManager::microwaveBowlPos);
    schema.Field("celebrationVfx", &GameManager::celebrationVfx);
    schema.Field("bg", &GameManager::bg);
    schema.Field("cameraPositionController", &GameManager::cameraPositionController);
}

void GameManager::OnCreated() {
    PlayerData::UnlockIngredient(PlayerData::kFirstIngredient);
    GameManagerBase::OnCreated();
    // A second manager stops here, so the setup and the subscription below are done only by the
    // registered one.
    if (Existing().Get() != this) return;

    InitAssets();
    ssCam->SetEnabled(false);
    ssCam->object().SetActive(true);
    engine::time::SetTargetFrameRate(kTargetFrameRate);
    // Gravity points down the y axis: a multiplier of 2 gives -19.62.
    engine::physics::SetGravity({0, -kEarthGravity * GameSettings::InGame().gravityMultiplier, 0});

    GameState::SetIsPlaying(false);
    LoadLevel();
    CanvasController::Instance()->Open(Panels::Main);

    sdk::Ads().onPauseGame.Subscribe(this, [](bool isPaused) {
        // Resuming sets the scale to 1, whatever it was before the pause.
        engine::time::SetScale(isPaused ? 0 : 1);
        State().isShowingInterstitial = isPaused;
    });
    AsyncMission::RefillMissions();
}

void GameManager::OnStart() {
    SoundManager::PlayMusic(MusicNames::BG_Music);
}

void GameManager::OnFrame() {
    // The tests run left to right, so the advertisements are offered the key only when it was
    // pressed, and popups only when they did not take it.
    if (!engine::platform::IsAndroid() || !engine::input::BackWasPressed() || sdk::Ads().HandleBackKey()) return;
    if (!CloseFirstShown<UI_Settings, UI_UnlockedIngredients, UI_Pause, UI_Missions>()) engine::platform::Quit();
}

// Needs a controller with a level; CurrentLevel() is for callers that cannot be sure of one.
Level& GameManager::RunningLevel() const {
    return *gameController->currentLevel();
}

}  // namespace game
