#pragma once

#include <string>
#include <string_view>

#include "core/game/manager/game_controller.h"
#include "core/game/manager/game_manager_base.h"
#include "core/game/manager/game_state.h"

namespace engine {
class Animator;
class Camera;
class ParticleSystem;
}  // namespace engine

namespace game {

class CameraPositionController;

/// Starts the game, takes each level through load, start, win, next and retry, and makes all analytics reports.
class GameManager : public GameManagerBase<GameManager> {
public:
    // Reports spell these as they are written here.
    enum class AwardType {
        coins,
        sponsoredLevel,
        bonusLevel,
        speedUpSale,
        makeoverJewlery,
        avatarJewlery,
        container,
        photoFilter,
        makeoverLevel,
        ingredient,
        makeover,
        shoppingLevel,
        customerServiceLevel,
        photoEffect,
        unlockIngredient,
        peelingMask,
        applyMakeup,
        unlock3More,
    };
    enum class SalesInteractionType { produce, speedUp, collect };

    static void Describe(engine::Schema<GameManager>& schema);

    /// The running level; empty when there is none, or no game manager.
    static engine::Ref<Level> CurrentLevel() {
        return Existing() && Existing()->gameController ? Existing()->gameController->currentLevel() : nullptr;
    }

    /// While a full-screen advertisement of any kind is up.
    static bool IsShowingInterstitial() { return State().isShowingInterstitial; }
    /// The running makeover is that of the player's own avatar.
    static bool isAvatarMakeOver() { return State().isAvatarMakeOver; }
    static void SetIsAvatarMakeOver(bool value) { State().isAvatarMakeOver = value; }
    /// "new" or "replay", for the reports.
    static const std::string& missionStartedType() { return State().missionStartedType; }
    static void SetMissionStartedType(std::string value) { State().missionStartedType = std::move(value); }

    // The life of a level.

    /// See GameController::LoadLevel.
    void LoadLevel(engine::Ref<Level> aLevel = {});
    void LoadAndStartLevel(engine::Ref<Level> aLevel);
    void StartLevel() override { StartLevel(false); }
    /// Without `force`, a bonus level opens its pickers first.
    void StartLevel(bool force);
    void PlayerWon();
    void PlayerDied() override;
    void PlayerRevived() override {}
    void NextLevel();
    void RetryLevel() override;
    void GoToMainScreen() override;
    void CleanupGameScene() override;

    // Reports on levels. Regular ones are numbered missions; all others are optional missions.

    engine::Data missionTrackingData() const;
    void RegularLevelStarted();
    void RegularLevelComleted();
    void RegularLevelFailed();
    /// An empty `levelType` stands for that of the running level.
    void OptionalMissionStarted(int levelId, std::string levelType = {});
    /// Of the optional mission that was started last.
    void OptionalMissionCompleted();

    void BonusLevelStarted();
    void VipLevelStarted();
    void MakeoverLevelStarted();
    void ApplyMakeupLevelStarted();
    void UnlockIngredientLevelStarted();
    void PeelingMaskLevelStarted();
    void BonusLevelCompleted() { OptionalMissionCompleted(); }
    void VipLevelCompleted() { OptionalMissionCompleted(); }
    void MakeoverLevelCompleted() { OptionalMissionCompleted(); }
    void ApplyMakeupLevelCompleted() { OptionalMissionCompleted(); }
    void UnlockIngredientLevelCompleted() { OptionalMissionCompleted(); }
    void PeelingMaskLevelCompleted();

    // Reports on rewarded offers and on the shop, which need no level.

    static void RVImpression(std::string_view location, AwardType awardType, std::string_view awardName,
                             int addToLastMissionId = 0);
    static void RVClicked(std::string_view location, AwardType awardType, std::string_view awardName,
                          int addToLastMissionId = 0);
    static void RVWatched(std::string_view location, AwardType awardType, std::string_view awardName, int amount,
                          int addToLastMissionId = 0);
    static void SalesEntered();
    static void SalesInteraction(SalesInteractionType interactionType, int itemIdx);

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Camera> ssCam;  ///< Takes the photo of the finished look.
    engine::Ref<engine::Animator> microwave;
    engine::Ref<engine::Object> microwaveBowlPos;
    engine::Ref<engine::ParticleSystem> celebrationVfx;  ///< Optional.
    engine::Ref<engine::Object> bg;
    engine::Ref<CameraPositionController> cameraPositionController;

private:
    struct SharedState {
        std::string missionStartedType = "new";
        bool isShowingInterstitial = false;
        bool isAvatarMakeOver = false;
    };
    static SharedState& State() { return engine::Service<SharedState>(); }

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    Level& RunningLevel() const;
    void BeginPlay();
    void ReportCompletion();
    void ReportOptionalMission(std::string_view event) const;
    engine::Routine DelayInter(float delay);

    int lastOptionalLevelStarted = 0;
    std::string lastLevelTypeStarted;
};

}  // namespace game
