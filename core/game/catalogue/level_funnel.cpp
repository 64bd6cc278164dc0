/*
 * Holds one variant's ordered level entries and answers which level comes at an index and which
 * ingredient it unlocks. OnValueChanged turns the authored `levels` into `LevelsObjects`, using
 * the templates that LevelAssets has loaded, so it must run after that load and again whenever
 * either side changes. Level lookups read `LevelsObjects`, while the unlock queries read `levels`
 * and join it by ingredient name to `unlockableIngredients`. Only the search for the next unlock
 * also depends on the player's saved progress.
 */
#include "core/game/catalogue/level_funnel.h"

#include "core/framework/utilities/list_extension.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/template_name.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"

namespace game {

void LevelFunnel::LevelFnnelClass::Describe(engine::Schema<LevelFnnelClass>& schema) {
    schema.Field("obj", &LevelFnnelClass::obj);
    schema.Field("ingredientToUnlockWithLevelIsLuck", &LevelFnnelClass::ingredientToUnlockWithLevelIsLuck);
    schema.Field("ingredientToUnlockWithLevel", &LevelFnnelClass::ingredientToUnlockWithLevel);
}

void LevelFunnel::UnlockIngredientData::Describe(engine::Schema<UnlockIngredientData>& schema) {
    schema.Field("ingredientToUnlock", &UnlockIngredientData::ingredientToUnlock);
    schema.Field("unlockItemSprite", &UnlockIngredientData::unlockItemSprite);
    schema.Field("levelToPlay", &UnlockIngredientData::levelToPlay);
}

// `LevelsObjects` is not described, since OnValueChanged derives it from `levels`.
void LevelFunnel::Describe(engine::Schema<LevelFunnel>& schema) {
    schema.Field("levels", &LevelFunnel::levels);
    schema.Field("unlockableIngredients", &LevelFunnel::unlockableIngredients);
    schema.Field("revengePeelIsRv", &LevelFunnel::revengePeelIsRv);
    schema.Field("shortRateusFlow", &LevelFunnel::shortRateusFlow);
    schema.Field("customRatus", &LevelFunnel::customRatus);
    schema.Field("requestIngredient", &LevelFunnel::requestIngredient);
    schema.Field("disableHapticsOnGP", &LevelFunnel::disableHapticsOnGP);
    schema.Field("showNativeCampaign", &LevelFunnel::showNativeCampaign);
    schema.Field("useWorldMap", &LevelFunnel::useWorldMap);
    schema.Field("gamifiedLevels", &LevelFunnel::gamifiedLevels);
    schema.Field("popItFidgetPeelmasks", &LevelFunnel::popItFidgetPeelmasks);
    schema.Field("ApplyMakeUpOnGameOver", &LevelFunnel::ApplyMakeUpOnGameOver);
    schema.Field("ApplyMakeUpOnGameOverRV", &LevelFunnel::ApplyMakeUpOnGameOverRV);
    schema.Field("ApplyMakeUPRVLevel", &LevelFunnel::ApplyMakeUPRVLevel);
    schema.Field("ChangeUI", &LevelFunnel::ChangeUI);
    schema.Field("noUnlockPopups", &LevelFunnel::noUnlockPopups);
    schema.Field("peelMaskIsRV", &LevelFunnel::peelMaskIsRV);
    schema.Field("moreInterstitialLocations", &LevelFunnel::moreInterstitialLocations);
    schema.Field("fasterFlow", &LevelFunnel::fasterFlow);
    schema.Field("overallSpeedup", &LevelFunnel::overallSpeedup);
    schema.Field("meltSpeedup", &LevelFunnel::meltSpeedup);
    schema.Field("mainToGratingSpeedup", &LevelFunnel::mainToGratingSpeedup);
    schema.Field("pourBowlToContainerSpeedup", &LevelFunnel::pourBowlToContainerSpeedup);
    schema.Field("cuttingToBlenderSpeedup", &LevelFunnel::cuttingToBlenderSpeedup);
    schema.Field("objectToToBlenderSpeedup", &LevelFunnel::objectToToBlenderSpeedup);
    schema.Field("blenderSpeedup", &LevelFunnel::blenderSpeedup);
    schema.Field("mainToCuttingSpeedup", &LevelFunnel::mainToCuttingSpeedup);
    schema.Field("camTransitionSpeedup", &LevelFunnel::camTransitionSpeedup);
}

// "None" counts as no ingredient in any letter case, so "none" does too.
bool LevelFunnel::LevelFnnelClass::UnlocksIngredient() const {
    return !ingredientToUnlockWithLevel.empty() && !engine::EqualsIgnoreCase(ingredientToUnlockWithLevel, "None");
}

void LevelFunnel::OnValueChanged() {
    // Cleared first because this runs again on each reload; otherwise the levels would pile up
    // twice.
    LevelsObjects.clear();
    for (const LevelFnnelClass& entry : levels) {
        // An entry whose template is not among the loaded levels still adds a null, which keeps
        // the later positions in place. An entry without `obj` adds nothing, so an index means the
        // same in `levels` and `LevelsObjects` only while every entry before it has one.
        if (entry.obj) LevelsObjects.push_back(LevelAssets::GetLevelFromResources(entry.obj->Name()));
    }
}

// The null test is needed because OnValueChanged may store nulls. Letter case matters here, unlike
// in the segment and sequence lookups.
engine::Ref<Level> LevelFunnel::GetLevel(std::string_view aLevelName) const {
    const auto* found = ListExtension::Find(
        LevelsObjects, [aLevelName](engine::Ref<Level> level) { return level && kTemplateName(level) == aLevelName; });
    return found ? *found : nullptr;
}

// Entries without an ingredient are passed over. The pointer leads into `unlockableIngredients`
// and lasts only as long as that list is unchanged; null means no match.
const LevelFunnel::UnlockIngredientData* LevelFunnel::GetUnlockIngredientData(std::string_view ingredientName) const {
    return ListExtension::Find(unlockableIngredients, [ingredientName](const UnlockIngredientData& data) {
        return data.ingredientToUnlock && kTemplateName(data.ingredientToUnlock) == ingredientName;
    });
}

std::vector<std::string> LevelFunnel::AllUnlockableIngredients() const {
    return ListExtension::Map(unlockableIngredients,
                              [](const UnlockIngredientData& data) { return kTemplateName(data.ingredientToUnlock); });
}

// Looks at the level of exactly this index and does not search onward, so it suits an index that
// GetNextUnlockLevelIdx has returned. A -1 from there is harmless: it yields an empty ingredient
// name, which finds no data, and so a null sprite.
std::shared_ptr<engine::Sprite> LevelFunnel::GetNextUnlockLevelSprite(int currentUnlockedIdx) const {
    const UnlockIngredientData* data = GetUnlockIngredientData(GetLevelUnlockIngredient(currentUnlockedIdx));
    return data ? data->unlockItemSprite : nullptr;
}

// Compares the stored text exactly, letter case included. If several levels name the same
// ingredient, the first one wins.
int LevelFunnel::GetUnlocksAtLevelIdx(std::string_view ingredientName) const {
    const auto found = std::ranges::find(levels, ingredientName, &LevelFnnelClass::ingredientToUnlockWithLevel);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

// Starts one past the given index, so -1 searches from level 0. For example, from 2, with level 3
// set to "None", 4 already owned and 5 new, the answer is 5. The owned list is fetched once,
// before the loop.
int LevelFunnel::GetNextUnlockLevelIdx(int currentUnlockedIdx) const {
    const std::vector<std::string> owned = PlayerData::GetUnlockedIngredients();
    for (int i = std::max(0, currentUnlockedIdx + 1); i < std::ssize(levels); ++i) {
        const LevelFnnelClass& entry = levels[i];
        if (entry.UnlocksIngredient() && !ListExtension::Contains(owned, entry.ingredientToUnlockWithLevel)) return i;
    }
    return -1;
}

// Unlike the search for the next unlock, this includes the given level itself and ignores what the
// player owns. Index 1 is answered with 0 before any entry is read.
int LevelFunnel::GetPreviousUnlockLevelIdx(int currentUnlockedIdx) const {
    if (currentUnlockedIdx == 1) return 0;
    // The start is capped at the last level: with 5 levels, index 9 begins at 4. With no levels it
    // begins at -1, so the loop is skipped and -1 is returned.
    for (int i = std::min(currentUnlockedIdx, static_cast<int>(levels.size()) - 1); i >= 0; --i) {
        if (levels[i].UnlocksIngredient()) return i;
    }
    return -1;
}

// Returns a copy, because EntryAt hands out a temporary that is gone when the call ends.
std::string LevelFunnel::GetLevelUnlockIngredient(int lvlIdx) const {
    return EntryAt(lvlIdx).ingredientToUnlockWithLevel;
}

bool LevelFunnel::GetLevelUnlockIngredientIsLuck(int lvlIdx) const {
    return EntryAt(lvlIdx).ingredientToUnlockWithLevelIsLuck;
}

// Returned by value so that a default entry can stand in for an index outside the list. That
// default has no ingredient and no luck flag, which spares the callers a range check.
LevelFunnel::LevelFnnelClass LevelFunnel::EntryAt(int lvlIdx) const {
    const LevelFnnelClass* entry = ListExtension::At(levels, lvlIdx);
    return entry ? *entry : LevelFnnelClass();
}

}  // namespace game
