// The states of a level, and what follows each ingredient group.

#include "level/level.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/manager/game_manager.h"
#include "core/game/settings/game_settings.h"
#include "level/bowl/free_stir.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/camera/camera_position_controller.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/widgets/next_btn_controller.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/ingame/ui_progress_dots.h"
#include "ui/screens/pickers/ui_bonus_level_select.h"

namespace game {
namespace {

// A trip to the microwave, in seconds.
constexpr float kPauseBeforeTrip = 1;
constexpr float kTripLeg = 2;
// Covers the 2 s trip and the 1 s until the heating, and leaves 1 s before the way back.
constexpr float kUntilWayBack = 4;  ///< From setting out.

constexpr float kPauseBeforeContainer = 1;
constexpr int kOptionalGroupDot = 2;

}  // namespace

// The state is stored before the event is raised, so subscribers that ask for the state already
// get the new one. Setting the same state again raises the event again.
void Level::SetLevelState(LevelState state) {
    const LevelState oldState = std::exchange(Shared().levelState, state);
    OnLevelStateChanged().Raise(oldState, state);
}

void Level::SetIsGamePaused(bool isPaused) {
    Shared().isGamePaused = isPaused;
    engine::log::Info("GamePaused : {}", isPaused ? "True" : "False");
}

// Resets the state without raising the event, so nobody is told about the change to None.
void Level::ClearEvents() {
    Shared().levelState = LevelState::None;
    OnLevelStateChanged().Clear();
}

void Level::StartLevel() {
    GameManager& manager = *GameManager::Instance();
    if (isUnlockIngredientLevel) {
        manager.UnlockIngredientLevelStarted();
    } else if (levelType == LevelType::MakeOver) {
        manager.MakeoverLevelStarted();
    } else if (levelType == LevelType::Shopping || levelType == LevelType::CustomerService) {
        manager.RegularLevelStarted();
    }
    if (levelType == LevelType::ApplyMakeUp) return StartApplyMakeUpLevel();
    if (!levelTypeMixing()) return StartController();

    // Must come before the first state is set, because the table is prepared in answer to
    // Initialize.
    OnLevelStateChanged().Subscribe(this, &Level::LevelStateChanged);
    SetLevelState(LevelState::Initialize);
    SetLevelState(LevelState::AddIngredients);
    // PrepareTable creates no ingredients in this case; they come from SelectedCustomIngredients
    // after the choice.
    if (currentIngredientSetupIdx == 0 && currentIngredientSetup().playerSelectsIngredient) OpenIngredientPicker();
}

void Level::Unload() {
    // Makes a second call do nothing.
    if (std::exchange(isUnloaded, true)) return;

    SetEnabled(false);
    OnLevelStateChanged().Unsubscribe(this);
    StopAllRoutines();
    RoutineHelper::StopRoutinesWithin(object());
    audioPourIntoApplicationContainer.StopSound();
    StopCrowd();
    // The bowl may be hanging in the microwave if the level is left during a trip.
    TakeBowlFromMicrowave();
    // The pause is shared state that outlives this level, and the routine that would have ended it
    // has just been stopped.
    if (IsGamePaused()) SetIsGamePaused(false);
    WithdrawNext();
}

// Hands the frame to the input of the current state. A pause stops all of it, including the check
// for the camera's arrival.
void Level::OnFrame() {
    if (!levelTypeMixing()) return;
    debugLevelState = levelState();
    if (IsGamePaused()) return;

    switch (levelState()) {
        case LevelState::AddIngredients: return IngredientInput();
        case LevelState::Mix: return bowl->mixType == IngredientBowl::MixType::Tap ? MixingTap() : MixingStir();
        case LevelState::Container: return PouringInput();
        case LevelState::ApplyMakeup: return PoseWhenCameraArrives();
        default: return;
    }
}

// Reacts to both the state left and the state entered, so one change can raise several events: Mix
// to AddIngredients raises OnStartedNewIngredientGroup and then OnMixingComplete.
void Level::LevelStateChanged(LevelState oldState, LevelState newState) {
    if (newState == LevelState::ApplyMakeup) OnStartedApplyMakeup().Raise();
    if (newState == LevelState::Initialize) PrepareTable();
    if (oldState == LevelState::ApplyMakeup) OnCompletedApplyMakeup().Raise();
    if (newState == LevelState::AddIngredients) OnStartedNewIngredientGroup().Raise();
    if (oldState == LevelState::AddIngredients) {
        if (levelType != LevelType::Regular && !isUnlockIngredientLevel && sdk::Remote().GetInt("vip_inter", 1) == 1) {
            engine::log::Error("ShowInter:: Level:  LevelStateChange: Show Interstitial -> next_tool");
        }
        OnCompletedCurrentIngredientGroup().Raise();
    }
    if (newState == LevelState::Mix) {
        // Reset before OnStartedMixing is raised, so that its subscribers see a fresh mix.
        Shared().mixingCompleted = false;
        mixedValue = 0;
        OnStartedMixing().Raise();
    }
    if (oldState == LevelState::Mix) OnMixingComplete().Raise();
}

void Level::PrepareTable() {
    CameraPositionController::SetCameraPosition(CameraPositions::Start, 0, true);
    if (!currentIngredientSetup().playerSelectsIngredient) CreateNewIngredients();
    InitInfluencer();
    UI_Ingame::ProgressDots().Setup(ingredientDataFull());
}

// Decides what follows once a group's ingredients are in: heating first, mixing, the container, or
// straight on to the next group.
void Level::FinishGroup() {
    UI_Ingame::ProgressDots().OnCompletedIngredientGroup(currentIngredientSetupGroupIdx);
    StartRoutine(RemoveOldIngredientWhenNotAnimating());
    mixedValue = 0;
    isMixing = false;
    // Kept apart from the current group because MixingComplete moves the indices on while it still
    // deals with this group.
    currentMixingGroupSetting = currentIngredientGroupSetting();

    const IngredientGroupSetting& group = currentMixingGroupSetting;
    if (group.beforeMixAction != BeforeMixAction::None) {
        SetLevelState(LevelState::Mix);
        // Heating wins over the branches below; HeatBeforeMixing itself looks at whether there is
        // mixing to do afterwards.
        StartRoutine(HeatBeforeMixing());
    } else if (group.mixStepCount > 0 || group.afterMixAction != AfterMixAction::None) {
        SetLevelState(LevelState::Mix);
        bowl->AddStirTool();
        CameraPositionController::SetCameraPosition(CameraPositions::AddIngredients);
    } else if (isLastGroup()) {
        SetLevelState(LevelState::Container);
        // The state is already Container, and the pause keeps the pouring input off until
        // GoToContainer lifts it.
        SetIsGamePaused(true);
        RoutineHelper::For(this).DelayedCall(kPauseBeforeContainer, [this] { CompletedPutIngredientInBowl(); });
    } else {
        engine::log::Error("ShowInter:: Level: CompletedAIngredient: Show Interstitial 1 -> next_tool");
        // Passes through Mix although there is nothing to mix, so that the events for the start
        // and the end of mixing are still raised.
        SetLevelState(LevelState::Mix);
        MixingComplete();
    }
}

engine::Routine Level::HeatBeforeMixing() {
    const bool needsMixing = currentMixingGroupSetting.mixStepCount > 0;
    SetIsGamePaused(true);
    co_await VisitMicrowave();

    // The stir tool is added when the bowl is back, not when the wait below ends; the two times
    // are separate.
    MoveBowlBackFromMicrowave(kTripLeg, [this, needsMixing] {
        if (needsMixing) bowl->AddStirTool();
    });
    co_await engine::Seconds(GameSettings::InGame().GetCamSetting(CameraPositions::AddIngredients).transitionDuration);
    SetIsGamePaused(false);
    // With mixing to do, the player's input leads on to MixingComplete; otherwise it is called
    // here.
    if (needsMixing) co_return;

    engine::log::Error("ShowInter:: Level: CompletedAIngredient: Show Interstitial 2 -> next_tool");
    MixingComplete();
}

// Takes 1 + 4 + 2 = 7 s in all, and only then enters AddIngredients.
engine::Routine Level::HeatAfterMixing() {
    SetIsGamePaused(true);
    co_await VisitMicrowave();

    MoveBowlBackFromMicrowave(kTripLeg);
    co_await engine::Seconds(kTripLeg);
    SetIsGamePaused(false);
    SetLevelState(LevelState::AddIngredients);
}

// Ends when the bowl is due to leave, with the camera already turned back. The caller has to start
// the way back, and holds the pause around the whole trip.
engine::Routine Level::VisitMicrowave() {
    co_await engine::Seconds(kPauseBeforeTrip);
    CameraPositionController::SetCameraPosition(CameraPositions::Process);
    MoveBowlToMicroWave(kTripLeg);
    co_await engine::Seconds(kUntilWayBack);
    CameraPositionController::SetCameraPosition(CameraPositions::AddIngredients);
}

void Level::PrepMixingComplete() {
    if (currentMixingGroupSetting.mixStepCount > 1) bowl->ClearMatInBowl();
    Shared().mixingCompleted = true;
}

void Level::MixingComplete() {
    // The new ingredients appear after 6 s, 1 s before HeatAfterMixing gives the input back.
    constexpr float kSpawnDuringTrip = 6;
    PrepMixingComplete();
    const bool heats = currentMixingGroupSetting.afterMixAction != AfterMixAction::None;
    // True means that no ingredients are left, and the level goes on to the container without a
    // trip to the microwave.
    if (CompletedCurrentIngredientGroup(heats ? kSpawnDuringTrip : 0)) return CompletedPutIngredientInBowl();

    bowl->RemoveStirTool();
    if (heats) {
        StartRoutine(HeatAfterMixing());
        // HeatAfterMixing changes the state and the camera itself, so the lines below must not run
        // as well.
        return;
    }
    SetLevelState(LevelState::AddIngredients);
    CameraPositionController::SetCameraPosition(CameraPositions::AddIngredients);
}

bool Level::CompletedCurrentIngredientGroup(float spawnIngedientsDelay) {
    // Worked out before GoToGroup changes the group. With 5 setups, index 3 and a group of 2 it
    // gives 5, which is past the end, so the level's ingredients are done.
    const int nextSetupIdx = currentIngredientSetupIdx + static_cast<int>(currentIngredientSetups().size());
    GoToGroup(currentIngredientSetupGroupIdx + 1, nextSetupIdx);
    if (nextSetupIdx >= std::ssize(ingredientSetups)) return true;

    // Asks about the next group, as GoToGroup has already moved the indices.
    if (PlayerChoosesNextGroup()) {
        ClearTable();
        OpenIngredientPicker();
    } else {
        RoutineHelper::For(this).DelayedCall(spawnIngedientsDelay, [this] { CreateNewIngredients(); });
    }
    return false;
}

// Holds both indices at the last entry, so the current group and setup can still be read after the
// end. Both lists must have an entry, or the index becomes -1.
void Level::GoToGroup(int groupIdx, int setupIdx) {
    currentIngredientSetupGroupIdx = std::min(groupIdx, static_cast<int>(ingredientGroupSettings.size()) - 1);
    currentIngredientSetupIdx = std::min(setupIdx, static_cast<int>(ingredientSetups.size()) - 1);
}

bool Level::PlayerChoosesNextGroup() const {
    return levelType == LevelType::Bonus || currentIngredientSetup().playerSelectsIngredient;
}

void Level::OpenIngredientPicker() const {
    CanvasController::Instance()->GetPopup<UI_BonusLevelSelect>()->SelectIngredient(currentIngredientSetupIdx);
}

void Level::SelectedCustomIngredients(const std::vector<OverwriteIngredient>& newIngredients) {
    // An empty choice means that the player does without the last group.
    if (newIngredients.empty()) return SkipLastGroup();

    for (const OverwriteIngredient& choice : newIngredients) {
        // `at` throws if a choice names a setup that doesn't exist.
        ingredientSetups.at(choice.ingredientIdx).ingredientType = choice.newIngredient;
    }
    CreateNewIngredients();
}

// Removes one setup along with the group, so the last group must consist of a single setup.
void Level::SkipLastGroup() {
    PrepMixingComplete();
    ingredientSetups.pop_back();
    ingredientGroupSettings.pop_back();
    // Same indices, but clamped to the shortened lists: with 3 groups, index 2 becomes 1.
    GoToGroup(currentIngredientSetupGroupIdx, currentIngredientSetupIdx);
    CompletedPutIngredientInBowl();
    if (const engine::Ref<FreeStir> spoon = object().GetComponentInChildren<FreeStir>()) spoon->RemoveSpoon();
    UI_Ingame::ProgressDots().RemoveDot(kOptionalGroupDot);
}

// The button is withdrawn after onClick has run, so an onClick that offers the next button
// directly would see it hidden again; a delayed offer is fine.
void Level::OfferNext(engine::Action onClick) {
    NextBtnController& next = *NextBtnController::instance();
    next.ResetBtn();
    next.SetActivity(true);
    next.AddListener([onClick = std::move(onClick)] {
        onClick();
        WithdrawNext();
    });
}

void Level::WithdrawNext() {
    // The button may be gone already when Unload calls this.
    if (const engine::Ref<NextBtnController> next = NextBtnController::instance()) {
        next->ResetBtn();
        next->SetActivity(false);
    }
}

}  // namespace game
