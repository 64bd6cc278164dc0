#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/custom_behaviour.h"
#include "core/game/audio/sound_handle.h"
#include "engine/base/event.h"
#include "engine/base/service.h"
#include "level/level_records.h"
#include "level/repeating_haptic.h"

namespace engine {
class Camera;
}

namespace game {

class BlenderController;
class CrushController;
class CustomerServiceController;
class GratingController;
class Ingredient;
class IngredientBowl;
class IngredientContainer;
class MakeOverController;
class MakeupApplication;
class MeltController;
class PeelingMaskController;
class PlayerControllerCutting;
class ShoppingControlller;

/// The root of a level: its recipe and client, and the flow that takes the player from the first ingredient to the
/// finished look. One is played at a time, so its state and events are static. Each job has a source file of its own.
class Level : public CustomSaveLoadBehaviour, public LevelRecords {
public:
    static void Describe(engine::Schema<Level>& schema);

    static LevelState levelState() { return Shared().levelState; }
    /// Raises OnLevelStateChanged, also for the state that it is in already.
    static void SetLevelState(LevelState state);
    /// While the bowl is on its way somewhere, the table takes no input.
    static bool IsGamePaused() { return Shared().isGamePaused; }
    static void SetIsGamePaused(bool isPaused);
    /// The group's first ingredient went straight to its tool, which has placed the camera.
    static bool snappedToControllerOnStart() { return Shared().snappedToControllerOnStart; }
    static void SetSnappedToControllerOnStart(bool value) { Shared().snappedToControllerOnStart = value; }
    static bool mixingCompleted() { return Shared().mixingCompleted; }

    /// With the old state and the new one.
    static engine::Event<LevelState, LevelState>& OnLevelStateChanged() { return Shared().levelStateChanged; }
    static engine::Event<>& OnStartedNewIngredientGroup() { return Shared().startedNewIngredientGroup; }
    static engine::Event<Ingredient&>& OnCompletedNewIngredient() { return Shared().completedNewIngredient; }
    static engine::Event<>& OnCompletedCurrentIngredientGroup() { return Shared().completedCurrentIngredientGroup; }
    static engine::Event<>& OnStartedMixing() { return Shared().startedMixing; }
    /// With the amount mixed, and that as a share of what the group needs.
    static engine::Event<float, float>& OnMixingProgress() { return Shared().mixingProgress; }
    static engine::Event<>& OnMixingComplete() { return Shared().mixingComplete; }
    static engine::Event<>& OnStartedApplyMakeup() { return Shared().startedApplyMakeup; }
    static engine::Event<>& OnCompletedApplyMakeup() { return Shared().completedApplyMakeup; }
    /// Back to no state, unannounced, and without listeners for the next change.
    static void ClearEvents();

    // The recipe (level_recipe.cpp).
    bool levelTypeMixing() const { return levelType <= LevelType::Bonus; }
    const IngredientSetup& currentIngredientSetup() const { return ingredientSetups.at(currentIngredientSetupIdx); }
    std::vector<IngredientSetup> currentIngredientSetups() const;
    std::vector<std::vector<IngredientSetup>> ingredientSetupGroups() const;
    std::vector<IngredientGroupDataFull> ingredientDataFull() const;
    const IngredientGroupSetting& currentIngredientGroupSetting() const;
    bool isLastGroup() const { return std::ssize(ingredientGroupSettings) == currentIngredientSetupGroupIdx + 1; }

    // Building the table (level_validation.cpp).
    void OnValueChanged() override;
    void SetContainer(const std::string& cName);
    void Load() {}
    void UpdatePreview() {}
    void CleanupForSaving() {}
    void DoCleanupForSaving() {}

    // The flow (level_flow.cpp).
    void StartLevel();
    /// Ends whatever the level has set going outside itself. Its destruction does so too.
    void Unload();
    /// An empty choice drops the last group, and goes on to the container.
    void SelectedCustomIngredients(const std::vector<OverwriteIngredient>& newIngredients);
    /// Shows the Next button with this action alone. It hides again when it is clicked.
    static void OfferNext(engine::Action onClick);
    static void WithdrawNext();
    void TrackingStartToolNew(const std::string& /*toolName*/, int /*toolIdx*/) {}

    // Ingredients (level_ingredients.cpp).
    /// How a tool, or the table itself, hands back an ingredient that it has finished with.
    void CompleteIngredientAndLerpItBackToStartPos(Ingredient& ingredient);
    void PourIngredientInBowl(float pourDuration);

    // The bowl's travels (level_bowl_moves.cpp). Each starts from its fixed point, wherever the bowl is.
    engine::Vec3 BowlPlace() const { return ingredientBowlPosition->transform().Position(); }
    void MoveBowlToTheSide(float duration);
    void MoveBowlToStartPosition(float duration);

    // The container (level_container.cpp).
    engine::Vec3 ContainerPlace() const { return ingredientContainerPosition->transform().Position(); }
    void GoToContainer();
    /// From the table straight to the full container.
    void DebugSkipLevel();

    // The client (level_client.cpp).
    /// Puts the player's avatar in the place of the present client.
    void InitInfluencer();
    engine::Ref<engine::Object> currentInfluencer() const { return influencer; }
    void SetTextureResult();
    void ApplyMakeupComplete();

    // The player's own brush (level_brush.cpp).
    void GoToPlayerApplyMakeUp();
    /// The client puts the product on herself after all.
    void SkipManualApplyMakeup();

    LevelType levelType = LevelType::Regular;
    bool isRevengeLevel = false;
    bool isUnlockIngredientLevel = false;  ///< Set on the live level by the screen that launched it.
    bool vipClient = false;
    ClientRequest clientRequestInfo;
    MakeupApplicationType makeupApplicationType = MakeupApplicationType::Eyes;
    std::vector<IngredientSetup> ingredientSetups;
    std::vector<IngredientGroupSetting> ingredientGroupSettings;  ///< One for each group.
    bool playerSelectsContainer = true;                           ///< Always, once the level runs.

    // Names in the catalogue.
    std::string bowlName;
    std::string containerName;
    std::string applyToolName;
    std::string makeOverInfluencerName;
    std::string makeOverHairCompatabilityName;
    std::string makeOverClothesCompatabilityName;
    std::string makeOverMakeupCompatabilityName;
    std::string makeOverJewleryName;
    int jellyMaskClientIDX = 0;

    // The table.
    engine::Ref<engine::Object> ingredientPosition;  ///< The parent of the ingredients.
    std::vector<TransformList> ingredientPositions;  ///< Where they appear: for a group of one, of two, and so on.
    engine::Ref<engine::Object> ingredientBowlPosition;
    engine::Ref<engine::Object> ingredientBowlOffsidePosition;
    engine::Ref<engine::Object> ingredientContainerPosition;
    engine::Ref<engine::Object> bowlShadow;
    engine::Ref<IngredientBowl> bowl;
    engine::Ref<IngredientContainer> container;
    engine::Ref<MakeupApplication> face;
    engine::Ref<MakeupApplication> makeupApplication;  ///< The same as `face`, once the level has started.

    // The tool stations.
    engine::Ref<BlenderController> blenderController;
    engine::Ref<PlayerControllerCutting> cutController;
    engine::Ref<GratingController> gratingController;
    engine::Ref<MeltController> meltController;
    engine::Ref<CrushController> crushController;  ///< As authored; the others are made with the level.

    // The one that suits `levelType` is made with the level.
    engine::Ref<PeelingMaskController> peelingMaskController;
    engine::Ref<MakeOverController> makeOverController;
    engine::Ref<ShoppingControlller> shoppingController;
    engine::Ref<CustomerServiceController> customerServiceController;

    // The play so far.
    int currentIngredientSetupIdx = 0;  ///< The first setup of the current group.
    int currentIngredientSetupGroupIdx = 0;
    std::vector<engine::Ref<Ingredient>> currentIngredients;
    engine::Ref<Ingredient> touchedIngredient;
    bool playingSteppedAnimation = false;
    bool playingOtherAnimation = false;  ///< A station has the touched ingredient.
    bool movedBowlToContainer = false;
    float fillOverToContainerProgress = 0;
    std::shared_ptr<engine::Texture> faceAfterTexture;
    bool useGlitter = false;

private:
    struct SharedState {
        LevelState levelState = LevelState::None;
        bool isGamePaused = false;
        bool snappedToControllerOnStart = false;
        bool mixingCompleted = false;
        engine::Event<LevelState, LevelState> levelStateChanged;
        engine::Event<Ingredient&> completedNewIngredient;
        engine::Event<float, float> mixingProgress;
        engine::Event<> startedNewIngredientGroup, completedCurrentIngredientGroup;
        engine::Event<> startedMixing, mixingComplete;
        engine::Event<> startedApplyMakeup, completedApplyMakeup;
    };
    static SharedState& Shared() { return engine::Service<SharedState>(); }

    // level_validation.cpp
    void OnCreated() override;
    void OnStart() override;
    void MatchSettingsToGroups();
    void ValidateBowl();
    void ValidateOffsidePosition();

    // level_modes.cpp
    void ValidateControllers();
    void StartController();

    // level_flow.cpp
    void OnFrame() override;
    void OnDestroyed() override { Unload(); }
    void LevelStateChanged(LevelState oldState, LevelState newState);
    void PrepareTable();
    void FinishGroup();
    void PrepMixingComplete();
    void MixingComplete();
    /// True after the last group.
    bool CompletedCurrentIngredientGroup(float spawnIngedientsDelay);
    /// As far as the recipe goes.
    void GoToGroup(int groupIdx, int setupIdx);
    bool PlayerChoosesNextGroup() const;
    void OpenIngredientPicker() const;
    void SkipLastGroup();
    engine::Routine HeatBeforeMixing();
    engine::Routine HeatAfterMixing();
    /// Up to the moment when the camera turns back.
    engine::Routine VisitMicrowave();

    // level_ingredients.cpp
    void CreateNewIngredients();
    engine::Ref<Ingredient> Spawn(const IngredientSetup& setup, const engine::Object& point) const;
    void ReportMixingLevelStart() const;
    void ClearTable();
    engine::Routine RemoveOldIngredientWhenNotAnimating();
    void CompletedAIngredient(Ingredient& ingredient);

    // level_stations.cpp
    /// The first ingredient of a group may go to its station by itself.
    void PlaceCorrectTool(Ingredient& ingredient);
    /// What every hand-off begins with. The table then takes no input until the ingredient is back.
    void HandToStation(Ingredient& ingredient);
    void CutIngredient(Ingredient& ingredient);
    void MoveCutBoardInPlaceAndStartCut(Ingredient& ingredient);
    void BlendIngredient(Ingredient& ingredient);
    void MeltIngredient(Ingredient& ingredient);
    void GrateIngredient(Ingredient& ingredient);
    void StartScoopingSoon(Ingredient& ingredient);
    void CrushIngredient(Ingredient& ingredient);

    // level_table_input.cpp
    engine::Ray PointerRay() const;
    /// How high a carried ingredient rides over that point of the table.
    float LiftAt(const engine::Vec3& point) const;
    void IngredientInput();
    void FollowSteps();
    void PickIngredient();
    void DragIngredient();
    void ReleaseIngredient();
    engine::Ref<Ingredient> RaycastIngredient(const engine::Ray& r) const;
    void IngredientInBowlStarted();
    void MoveTouchedIngredient(const engine::Vec3& mouseWorldPos);
    void ShakeOverBowl(Ingredient& ingredient, const engine::Vec3& point);
    void HoldIngredientOverBowl(Ingredient& ingredient);
    void DropInIngredient(Ingredient& ingredient);
    void HandBackNextFrame(Ingredient& ingredient);
    void LerpIngredientToStartPosition(Ingredient& ingredient);

    // level_mixing_input.cpp
    void MixingStir();
    void MixingTap();
    void AddToMix(float amount);

    // level_bowl_moves.cpp
    void MoveBowl(engine::Vec3 from, engine::Vec3 to, float duration, engine::Action onComplete = {});
    void MoveBowlToMicroWave(float duration, engine::Action onComplete = {});
    void MoveBowlBackFromMicrowave(float duration, engine::Action onComplete = {});
    /// The microwave outlives the level, and the bowl must not.
    void TakeBowlFromMicrowave();
    void MoveBowlToContainer(float duration);

    // level_container.cpp
    void CompletedPutIngredientInBowl();
    void TryPlayerSelectsContainer();
    void PouringInput();
    void PushBowl(const engine::Vec3& hit);
    void LetBowlRest();
    void Pour();
    bool PlaneRaycast(engine::Vec3& p, float planeDepth) const;
    void StartBowlPourHaptic() { bowlPourHapticRoutine.Start(*this); }
    void StopBowlPourHaptic() const { bowlPourHapticRoutine.Stop(); }
    void NextBtnContainerFull();
    void FillContainerComplete(bool skipApplyMakeupManual);
    void SaveMakeUp(const std::string& cName, const engine::Color& makeUpCol, bool useGlitter) const;

    // level_client.cpp
    void AddApplyTool() const;
    void SetRegionMask() const;
    void MoveContainerToFace(float duration);
    void PoseWhenCameraArrives();
    void StartCrowd();
    void StopCrowd() const;

    // level_brush.cpp
    void StartApplyMakeUpLevel();
    void SeatForBrush() const;
    void ShowSavedProduct();
    static void PlaySaveMakeUpAnimation();

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Object> influencer;
    std::vector<engine::Ref<Ingredient>> toDisableOnNewIngredients;
    bool isUnloaded = false;

    // Telling a tap from a drag.
    float inputTime = 0;
    float dragDist = 0;     ///< In screen heights.
    engine::Vec2 startPos;  ///< The pointer, a frame ago.

    IngredientGroupSetting currentMixingGroupSetting;
    bool isMixing = false;
    float mixedValue = 0;

    bool clickedContainer = false;
    bool lockToPourPos = false;  ///< Once set, the bowl pours by itself.
    engine::Vec3 lastContainerInputPos;
    RepeatingHaptic bowlPourHapticRoutine;

    bool applyMakeupComplete = false;
    SoundHandle audioPourIntoApplicationContainer;
    SoundHandle audioRumbling;
    SoundHandle audioReaction;

    // Nothing reads these.
    std::string productName;
    std::shared_ptr<engine::Texture> faceMaskTexture;
    std::shared_ptr<engine::Texture> faceBeforeTexture;
    float fillContainerDuration = 2;
    float mixRotation = 0;
    LevelState debugLevelState = LevelState::None;
};

}  // namespace game
