/*
 * Builds the two lists of peel-mask buttons, ingredients and sprinkles, from the mesh catalogue.
 * Each SetupButtons makes an offer and hands it with its entries to the shared Rebuild, which
 * replaces the buttons and reports the offer when an entry is rewarded. The answer is kept in a
 * service, one flag per list.
 */
#include "beauty/peel_mask/pickers/peel_mask_lists.h"

#include "beauty/peel_mask/peel_mask_ingredient.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "engine/assets/describe.h"
#include "level/level.h"

namespace game {
namespace {

struct TrackedImpressions {
    bool ingredients = false;
    bool sprinkles = false;
};

}  // namespace

void PeelMaskList::Describe(engine::Schema<PeelMaskList>& schema) {
    schema.Field("buttonTemplate", &PeelMaskList::buttonTemplate);
}

RewardedOffer PeelMaskList::Offer(std::string awardName, bool addsToMission) {
    return {.placement = "choose_ingredient",
            .awardType = GameManager::AwardType::ingredient,
            .awardName = std::move(awardName),
            .addToLastMissionId = addsToMission};
}

bool PeelMaskList::Rebuild(const std::vector<engine::Ref<PeelMaskIngredient>>& entries, const RewardedOffer& offer) {
    buttons.Clear();
    // The index passed to Show is the entry's place in the catalogue's list, so the order here
    // must stay that of the catalogue.
    for (int i = 0; i < std::ssize(entries); ++i) buttons.Add(*buttonTemplate)->Show(*entries[i], i);

    // One report covers the whole list: three rewarded entries give one impression, and an empty
    // list or one with none gives no report and false.
    const bool hasRewarded = std::ranges::any_of(entries, [](const auto& entry) { return entry->isRV; });
    if (hasRewarded) offer.ReportImpression();
    return hasRewarded;
}

void SelectPeelMaskIngredients::Describe(engine::Schema<SelectPeelMaskIngredients>& schema) {
    schema.Base<PeelMaskList>();
}

bool& SelectPeelMaskIngredients::didTrackImpression() {
    return engine::Service<TrackedImpressions>().ingredients;
}

bool SelectPeelMaskIngredients::AddsToMission() {
    return !LevelAssets::CurrentFunnel().IsPeelMaskRewarded(GameManager::CurrentLevel()->isRevengeLevel);
}

void SelectPeelMaskIngredients::SetupButtons() {
    didTrackImpression() = Rebuild(MeshAssets::Instance().PeelMaskIngredients(), Offer({}, AddsToMission()));
}

void SelectPeelMaskSprinkles::Describe(engine::Schema<SelectPeelMaskSprinkles>& schema) {
    schema.Base<PeelMaskList>();
}

bool& SelectPeelMaskSprinkles::didTrackImpression() {
    return engine::Service<TrackedImpressions>().sprinkles;
}

void SelectPeelMaskSprinkles::SetupButtons() {
    RewardedOffer offer = Offer({}, true);
    // Offer fills in the ingredients' placement, so the sprinkles have to put their own in before
    // Rebuild reports it.
    offer.placement = "choose_ingredientSprinkle";
    didTrackImpression() = Rebuild(MeshAssets::Instance().PeelMaskSprinkles(), offer);
}

}  // namespace game
