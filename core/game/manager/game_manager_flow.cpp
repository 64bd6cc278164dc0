// A level's way through load, start, win, next and retry.

#include "beauty/peel_mask/pickers/ui_peel_mask_select.h"
#include "core/framework/pool/object_pool.h"
#include "core/framework/routines/routine_helper.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/haptics/haptic_feedback.h"
#include "core/game/manager/game_manager.h"
#include "core/game/manager/level_progress.h"
#include "core/game/player/player_data.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "level/camera/camera_position_controller.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/pickers/ui_bonus_level_select.h"

namespace game {
namespace {

// Seconds.
constexpr float kRegularStartDelay = 0.35f;
constexpr float kRetryDelay = 0.2f;
// GoToMainScreen hands this to DelayInter, so it counts from the moment the interstitial calls
// back, not from the moment the player leaves the level.
constexpr float kMainScreenDelay = 2;

// Both ends of the way to the main screen log this text. DelayInter appends "= success", so a
// trace without that suffix tells of a wait that has not ended.
constexpr std::string_view kMainScreenTrace = "ShowInter:: GoToMainScreen: Show Interstitial - level_complete";

CanvasController& Screens() {
    return *CanvasController::Instance();
}

void ClosePanelsAndPopups() {
    Screens().CloseAllPanels();
    Screens().CloseAllPopups();
}

void MoveCamera(CameraPositions pose) {
    CameraPositionController::SetCameraPosition(pose);
}

void SnapCamera(CameraPositions pose) {
    CameraPositionController::SetCameraPosition(pose, 0, true);
}

// Runs after the level's own start, since the Regular, Sponsor and Bonus cases read a flag that
// the start may have set.
void FrameStartOf(LevelType type) {
    switch (type) {
        case LevelType::Shopping: SnapCamera(CameraPositions::Shopping); break;
        case LevelType::CustomerService: MoveCamera(CameraPositions::CustomerService); break;
        case LevelType::PeelingMask:
            MoveCamera(CameraPositions::PeelMaskMachine);
            // The popup is opened before it is fetched, as the next line uses the result without a
            // null check.
            Screens().Open(Popups::PeelMaskSelect);
            Screens().GetPopup<UI_PeelMaskSelect>()->StartPeelMask();
            break;
        case LevelType::ApplyMakeUp: MoveCamera(CameraPositions::PlayerApplyMakeUp); break;
        case LevelType::MakeOver: break;  // It places the camera itself.
        case LevelType::Regular:
        case LevelType::Sponsor:
        case LevelType::Bonus:
            if (!Level::snappedToControllerOnStart()) MoveCamera(CameraPositions::AddIngredients);
            break;
    }
}

}  // namespace

// A celebration from the last win is stopped and cleared first, so that it does not play on over
// the new level.
void GameManager::LoadLevel(engine::Ref<Level> aLevel) {
    if (celebrationVfx) {
        celebrationVfx->Stop();
        celebrationVfx->Clear();
    }
    // The base class calls CleanupGameScene virtually, so the override below runs here and the
    // pooled objects are back before the old holder is discarded.
    CreateGameController();
    gameController->LoadLevel(aLevel);
}

void GameManager::LoadAndStartLevel(engine::Ref<Level> aLevel) {
    LoadLevel(aLevel);
    StartLevel(true);
}

// The pool takes its objects back before the holder goes; in the other order they would be
// recalled from a level that is already being discarded.
void GameManager::CleanupGameScene() {
    ObjectPool::Instance()->ForceReturnAllIngameObjects();
    GameManagerBase::CleanupGameScene();
}

// Without force, a bonus level only opens its choice of application and ingredient and returns,
// leaving isPlaying as it was. With force, as in LoadAndStartLevel and RetryLevel, the choice is
// skipped and the level starts.
void GameManager::StartLevel(bool force) {
    const Level& level = RunningLevel();
    if (!force && level.levelType == LevelType::Bonus) {
        Screens().Open(Panels::Ingame);
        Screens().GetPopup<UI_BonusLevelSelect>()->SelectApplicationAndFirstIngredient();
        return;
    }

    // Cleared before the level starts, because FrameStartOf reads it afterwards. A true left over
    // from the previous level would keep the camera from moving to the ingredients.
    Level::SetSnappedToControllerOnStart(false);
    const engine::Ref<UI_Ingame> ingame = Screens().GetPanel<UI_Ingame>();
    if (!ingame || !ingame->IsActiveAndEnabled()) {
        Screens().Open(level.levelType == LevelType::Shopping ? Panels::Shopping : Panels::Ingame);
    }
    GameState::SetIsPlaying(true);

    // Only a regular level that unlocks no ingredient waits 0.35 seconds; isPlaying is already set
    // during that wait.
    if (level.levelType == LevelType::Regular && !level.isUnlockIngredientLevel) {
        engine::log::Error("ShowInter:: GameManager: StartLevel: Show Interstitial -> level_start");
        RoutineHelper::For(gameController.Get()).DelayedCall(kRegularStartDelay, [this] { BeginPlay(); });
    } else {
        BeginPlay();
    }
}

// Asks for the running level when it is called, not when the delay was set up. The level starts
// before the camera is framed, so that its snap flag is up to date.
void GameManager::BeginPlay() {
    RunningLevel().StartLevel();
    FrameStartOf(RunningLevel().levelType);
}

// The report goes out before NextLevel moves the counters on, so start and completion carry the
// same mission number. The result is set before the game-over popup opens, and the old popups are
// closed before that, or the new one would be closed with them.
void GameManager::PlayerWon() {
    ReportCompletion();
    HapticFeedback::Generate(UIFeedbackType::Success);
    ClosePanelsAndPopups();
    if (celebrationVfx) celebrationVfx->Play();
    GameState::SetDidWinLevel(true);
    Screens().Open(Popups::GameOver);
    GameState::SetIsPlaying(false);
}

void GameManager::PlayerDied() {
    Screens().Open(Popups::GameOver);
}

// Unlock levels give experience but leave the level counters and the selection alone. Everything
// needed from the finished level is read before LoadLevel replaces its holder.
void GameManager::NextLevel() {
    const Level& level = RunningLevel();
    if (!level.isUnlockIngredientLevel) {
        level_progress::CountCompleted(level);
        level_progress::SelectNextLevel();
    }
    PlayerData::SetPlayerExperince(PlayerData::PlayerExperince() + level.clientRequestInfo.experienceGain);

    LoadLevel();
    ClosePanelsAndPopups();
    if (LevelAssets::CurrentFunnel().useWorldMap) {
        Screens().Open(Popups::ProgressMap);
    } else {
        Screens().Open(Panels::Main);
    }
}

// The unlock flag is read from the old level and put on the new one, as loading creates a new
// holder. Without it the retry would be counted and reported as an ordinary level.
void GameManager::RetryLevel() {
    ssCam->SetEnabled(false);
    const bool isUnlockLevel = RunningLevel().isUnlockIngredientLevel;
    if (isUnlockLevel) GameController::SetOverrideLevel(GameController::lastOverrideLevel());
    LoadLevel();
    RunningLevel().isUnlockIngredientLevel = isUnlockLevel;

    ClosePanelsAndPopups();
    // The snap gives the following move a fixed starting pose, wherever the camera was when the
    // level ended.
    SnapCamera(CameraPositions::Start);
    MoveCamera(CameraPositions::AddIngredients);
    RoutineHelper::For(gameController.Get()).DelayedCall(kRetryDelay, [this] { StartLevel(true); });
}

void GameManager::GoToMainScreen() {
    engine::log::Error("{}", kMainScreenTrace);
    // The callback may run after this function has returned, so it captures a Ref to the manager
    // instead of a bare this.
    const engine::Ref<GameManager> self = this;
    sdk::Ads().ShowInterstitial("level_complete", [self] { self->StartRoutine(self->DelayInter(kMainScreenDelay)); });
}

engine::Routine GameManager::DelayInter(float delay) {
    co_await engine::Seconds(delay);
    engine::log::Error("{} = success", kMainScreenTrace);
    LoadLevel();  // The main panel shows the level that is due, so there has to be one.
    Screens().Open(Panels::Main);
}

}  // namespace game
