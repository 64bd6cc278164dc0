/*
 * Reads and writes the player's saved values through PlayerDataUtil. Numbers and flags go through
 * typed keys with defaults, while lists and settings are stored as whole objects under the names
 * below. Storing a number or flag also raises one shared event, so that listeners can read the new
 * value.
 */
#include "core/game/player/player_data.h"

#include <algorithm>

#include "core/framework/utilities/list_extension.h"
#include "core/game/player/player_data_util.h"
#include "engine/base/service.h"

namespace game {
namespace {

constexpr std::string_view kLastRateUsKey = "lastRateUsTime";
constexpr std::string_view kMissionsKey = "asyncMissions";
constexpr std::string_view kUnlockedKey = "unlockedIngredients";
constexpr std::string_view kLipsticksKey = "userLipstickList";
constexpr std::string_view kEyeShadowsKey = "userEyeShadowList";
constexpr std::string_view kFaceMasksKey = "userFaceList";
constexpr std::string_view kBlushesKey = "userBlushList";
constexpr std::string_view kAvatarSettingsKey = "avatarsettings";

struct PlayerDataListeners {
    engine::Event<> onValueChanged;
};

}  // namespace

// The texts in these Describe functions name the fields in the save, so changing one would cut the
// link to values saved under the old name.
void PlayerData::UserMadeMakeUp::Describe(engine::Schema<UserMadeMakeUp>& schema) {
    schema.Field("containerName", &UserMadeMakeUp::containerName);
    schema.Field("makeUpColor", &UserMadeMakeUp::makeUpColor);
    schema.Field("useGlitter", &UserMadeMakeUp::useGlitter);
    schema.Field("levelID", &UserMadeMakeUp::levelID);
}

void PlayerData::UserMadeLipstickList::Describe(engine::Schema<UserMadeLipstickList>& schema) {
    schema.Field("lipsticks", &UserMadeLipstickList::lipsticks);
}

void PlayerData::UserMadeEyeShadowList::Describe(engine::Schema<UserMadeEyeShadowList>& schema) {
    schema.Field("eyeshadows", &UserMadeEyeShadowList::eyeshadows);
}

void PlayerData::UserMadeFaceList::Describe(engine::Schema<UserMadeFaceList>& schema) {
    schema.Field("faceMasks", &UserMadeFaceList::faceMasks);
}

void PlayerData::UserMadeBlushList::Describe(engine::Schema<UserMadeBlushList>& schema) {
    schema.Field("blushes", &UserMadeBlushList::blushes);
}

void PlayerData::AvatarSettings::Describe(engine::Schema<AvatarSettings>& schema) {
    schema.Field("hair", &AvatarSettings::hair);
    schema.Field("clothes", &AvatarSettings::clothes);
    schema.Field("makeup", &AvatarSettings::makeup);
    schema.Field("jewleryOn", &AvatarSettings::jewleryOn);
    schema.Field("jewleryUnlocked", &AvatarSettings::jewleryUnlocked);
    schema.Field("bg", &AvatarSettings::bg);
}

// One event serves all keys and carries no argument, so a listener has to read again whatever it
// shows.
engine::Event<>& PlayerData::OnValueChanged() {
    return engine::Service<PlayerDataListeners>().onValueChanged;
}

// No count of the game comes near a billion. One beyond it comes from a damaged save, and would overflow at the next
// reward.
int PlayerData::Load(player_keys::Key<int> key) {
    constexpr int kLargest = 1'000'000'000;
    // The limit is applied on reading and leaves the save as it is. A stored 2,147,483,647 is read
    // as 1,000,000,000, which leaves room to add a reward within an int.
    return std::clamp(PlayerDataUtil::GetInt(key.name, key.defaultValue), -kLargest, kLargest);
}

bool PlayerData::Load(player_keys::Key<bool> key) {
    return PlayerDataUtil::GetBool(key.name, key.defaultValue);
}

// The event is raised after the write, so listeners already see the new value. It is raised even
// when the value is unchanged, and a listener that stores a value itself raises it again from
// within.
void PlayerData::Store(player_keys::Key<int> key, int value) {
    PlayerDataUtil::SetInt(key.name, value);
    OnValueChanged().Raise();
}

void PlayerData::Store(player_keys::Key<bool> key, bool value) {
    PlayerDataUtil::SetBool(key.name, value);
    OnValueChanged().Raise();
}

// A missing or unreadable time becomes a default DateTime, and timeSinceLastRateUs then measures
// from that.
engine::DateTime PlayerData::LastRateUsTime() {
    return engine::DateTime::ParseTicks(PlayerDataUtil::GetString(kLastRateUsKey)).value_or(engine::DateTime());
}

void PlayerData::SetLastRateUsTime(engine::DateTime time) {
    PlayerDataUtil::SetString(kLastRateUsKey, std::to_string(time.ticks));
}

engine::TimeSpan PlayerData::timeSinceLastRateUs() {
    return engine::wall_clock::Now() - LastRateUsTime();
}

// Within this class the plain name AsyncMissions means this function, so the type has to be
// written as game::AsyncMissions. The optional leaves it to the caller to decide what a missing
// record means.
std::optional<AsyncMissions> PlayerData::AsyncMissions() {
    return PlayerDataUtil::GetObject<std::optional<game::AsyncMissions>>(kMissionsKey);
}

void PlayerData::SetAsyncMissions(const game::AsyncMissions& missions) {
    PlayerDataUtil::SetObject(kMissionsKey, missions);
}

// A player with nothing saved already owns the first ingredient, so the list is not empty at the
// start of the game.
std::vector<std::string> PlayerData::GetUnlockedIngredients() {
    return PlayerDataUtil::GetObject(kUnlockedKey, std::vector<std::string>{kFirstIngredient});
}

void PlayerData::SetUnlockedIngredients(const std::vector<std::string>& names) {
    PlayerDataUtil::SetObject(kUnlockedKey, names);
}

// Adds to the list as read, default included, so the first unlock also saves the first ingredient.
// A name that is already there returns early and writes nothing.
void PlayerData::UnlockIngredient(const std::string& ingredientName) {
    std::vector<std::string> names = GetUnlockedIngredients();
    if (ListExtension::Contains(names, ingredientName)) return;
    names.push_back(ingredientName);
    SetUnlockedIngredients(names);
}

// This and the getters below return a copy. To add an entry, read the list, change it and hand the
// whole of it to the setter, which replaces what was saved.
PlayerData::UserMadeLipstickList PlayerData::lispStickListGet() {
    return PlayerDataUtil::GetObject<UserMadeLipstickList>(kLipsticksKey);
}

void PlayerData::lispStickListSet(const UserMadeLipstickList& list) {
    PlayerDataUtil::SetObject(kLipsticksKey, list);
}

PlayerData::UserMadeEyeShadowList PlayerData::eyeShadowListGet() {
    return PlayerDataUtil::GetObject<UserMadeEyeShadowList>(kEyeShadowsKey);
}

void PlayerData::eyeShadowListSet(const UserMadeEyeShadowList& list) {
    PlayerDataUtil::SetObject(kEyeShadowsKey, list);
}

PlayerData::UserMadeFaceList PlayerData::faceMaskListGet() {
    return PlayerDataUtil::GetObject<UserMadeFaceList>(kFaceMasksKey);
}

void PlayerData::faceMaskListSet(const UserMadeFaceList& list) {
    PlayerDataUtil::SetObject(kFaceMasksKey, list);
}

PlayerData::UserMadeBlushList PlayerData::blushListGet() {
    return PlayerDataUtil::GetObject<UserMadeBlushList>(kBlushesKey);
}

void PlayerData::blushListSet(const UserMadeBlushList& list) {
    PlayerDataUtil::SetObject(kBlushesKey, list);
}

PlayerData::AvatarSettings PlayerData::avatarSettingsGet() {
    return PlayerDataUtil::GetObject<AvatarSettings>(kAvatarSettingsKey);
}

// Replaces all settings at once, so begin with avatarSettingsGet when only one of them changes.
// Unlike Store, this does not raise OnValueChanged here.
void PlayerData::avatarSettingsSet(const AvatarSettings& settings) {
    PlayerDataUtil::SetObject(kAvatarSettingsKey, settings);
}

}  // namespace game
