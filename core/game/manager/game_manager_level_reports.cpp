// What analytics hears about levels.

#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "level/level.h"
#include "sdk/sdk.h"

namespace game {
namespace {

constexpr const char* kMissionType = "missionType";
constexpr const char* kMakeUpType = "missionMakeUpType";
constexpr const char* kRevengePeelMask = "RevengePeelMask";

// Regular and MakeOver levels share "regular". An optional mission that was started with a type of
// its own replaces this value in ReportOptionalMission.
const char* MissionType(const Level& level) {
    switch (level.levelType) {
        case LevelType::Sponsor: return "vip";
        case LevelType::Bonus: return "bonus";
        case LevelType::Shopping: return "shopping";
        case LevelType::CustomerService: return "customerService";
        case LevelType::PeelingMask: return level.isRevengeLevel ? kRevengePeelMask : "peelingMask";
        case LevelType::ApplyMakeUp: return "applyMakeup";
        case LevelType::Regular:
        case LevelType::MakeOver: break;
    }
    return "regular";
}

// For shopping, customer service and peeling masks None is reported, whatever application type the
// level itself holds.
MakeupApplicationType MakeUpType(const Level& level) {
    const bool hasNone = level.levelType == LevelType::Shopping || level.levelType == LevelType::CustomerService ||
                         level.levelType == LevelType::PeelingMask;
    return hasNone ? MakeupApplicationType::None : level.makeupApplicationType;
}

// The saved index counts from zero and the reports from one: index 4 is mission 5.
int MissionNumber() {
    return PlayerData::RegularLevelIdx() + 1;
}

// CountCompleted asks the funnel the same question, so a mask reported as a regular mission also
// moves the regular counters, and a rewarded one does not.
bool IsRewardedPeelMask(const Level& level) {
    return LevelAssets::CurrentFunnel().IsPeelMaskRewarded(level.isRevengeLevel);
}

}  // namespace

// Builds a new record for every report, so callers can change theirs freely. It reads the running
// level, so a level has to be loaded before anything is reported.
engine::Data GameManager::missionTrackingData() const {
    engine::Data data = engine::Data::Record();
    data.Set(kMissionType, MissionType(RunningLevel()));
    data.Set("missionStartedType", missionStartedType());
    data.Set(kMakeUpType, engine::WriteValue(MakeUpType(RunningLevel())));
    data.Set("online", sdk::Ads().IsOnline());
    return data;
}

void GameManager::RegularLevelStarted() {
    sdk::Reports().MissionStarted(MissionNumber(), missionTrackingData());
}

void GameManager::RegularLevelComleted() {
    sdk::Reports().MissionCompleted(MissionNumber(), missionTrackingData());
}

void GameManager::RegularLevelFailed() {
    sdk::Reports().MissionFailed(MissionNumber(), missionTrackingData());
}

// The id and type are kept because the completion is reported without arguments and has to name
// the same mission. Each start overwrites both, so a type such as "UnlockIngredient" does not
// carry over to the next mission. They are set before the report, which reads them.
void GameManager::OptionalMissionStarted(int levelId, std::string levelType) {
    lastOptionalLevelStarted = levelId;
    lastLevelTypeStarted = std::move(levelType);
    ReportOptionalMission("optionalMissionStarted");
}

void GameManager::OptionalMissionCompleted() {
    ReportOptionalMission("optionalMissionCompleted");
}

// Starts from the common record, then lets a remembered type replace the one derived from the
// level and drops the make-up type. missionID is the regular index as saved, without the one that
// MissionNumber adds. With regular index 4 and bonus index 2, a bonus start sends missionID 4 and
// missionLevelID 3.
void GameManager::ReportOptionalMission(std::string_view event) const {
    engine::Data data = missionTrackingData();
    if (!lastLevelTypeStarted.empty()) data.Set(kMissionType, lastLevelTypeStarted);
    data.Remove(kMakeUpType);
    data.Set("missionID", PlayerData::RegularLevelIdx());
    data.Set("missionLevelID", lastOptionalLevelStarted);
    sdk::Reports().LogEvent(event, data);
}

void GameManager::BonusLevelStarted() {
    OptionalMissionStarted(PlayerData::BonusLevelIdx() + 1);
}

void GameManager::VipLevelStarted() {
    OptionalMissionStarted(PlayerData::VipLevelIdx() + 1);
}

void GameManager::MakeoverLevelStarted() {
    OptionalMissionStarted(PlayerData::MakeOverLevelIdx() + 1);
}

// Has no counter of its own, so the regular index serves as level id, without adding one. At index
// 7 both missionID and missionLevelID are 7.
void GameManager::ApplyMakeupLevelStarted() {
    OptionalMissionStarted(PlayerData::RegularLevelIdx());
}

void GameManager::UnlockIngredientLevelStarted() {
    OptionalMissionStarted(PlayerData::RegularLevelIdx(), "UnlockIngredient");
}

// A rewarded mask is an optional mission with its own numbering; otherwise it stands in for a
// regular level and is reported as one.
void GameManager::PeelingMaskLevelStarted() {
    if (IsRewardedPeelMask(RunningLevel())) {
        OptionalMissionStarted(PlayerData::PeelingMaskLevelIdx() + 1, kRevengePeelMask);
    } else {
        RegularLevelStarted();
    }
}

// Splits by the same test as the start, so that a mission opened as optional is not closed as a
// regular one.
void GameManager::PeelingMaskLevelCompleted() {
    IsRewardedPeelMask(RunningLevel()) ? OptionalMissionCompleted() : RegularLevelComleted();
}

// The unlock flag is checked before the type, because an unlock level also has a level type and
// could otherwise be reported as a regular completion. The switch has no default, so a new level
// type has to be added here by hand or it reports nothing.
void GameManager::ReportCompletion() {
    if (RunningLevel().isUnlockIngredientLevel) return OptionalMissionCompleted();
    switch (RunningLevel().levelType) {
        case LevelType::Sponsor:
        case LevelType::Bonus:
        case LevelType::MakeOver:
        case LevelType::ApplyMakeUp: OptionalMissionCompleted(); break;
        case LevelType::PeelingMask: PeelingMaskLevelCompleted(); break;
        case LevelType::Regular:
        case LevelType::Shopping:
        case LevelType::CustomerService: RegularLevelComleted(); break;
    }
}

}  // namespace game
