/*
 * Fills the gallery each time it is shown, and refreshes the offers and the coin total in every
 * frame. SetUpCell sorts each ingredient into one of four cases: already unlocked, offered for a
 * rewarded view with its own level, free to take because no level unlocks it, or locked with only
 * its level named. Where a press has something to do, it closes the gallery and passes the unlock
 * to Close.
 */
#include "ui/screens/unlocks/ui_unlocked_ingredients.h"

#include <fmt/format.h>

#include "core/framework/utilities/list_extension.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/label.h"
#include "level/level.h"
#include "ui/framework/screen_helpers.h"
#include "ui/screens/unlocks/special_level.h"

namespace game {

void UI_UnlockedIngredients::Describe(engine::Schema<UI_UnlockedIngredients>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("template", &UI_UnlockedIngredients::template_);
    schema.Field("currency", &UI_UnlockedIngredients::currency);
}

void UI_UnlockedIngredients::OnElementShown() {
    UI_Popup::OnElementShown();
    const LevelFunnel& funnel = LevelAssets::CurrentFunnel();
    const std::vector<std::string> names = funnel.AllUnlockableIngredients();
    // Resized to match `names`, so one index serves both lists below.
    elements.Resize(*template_, static_cast<int>(names.size()));
    for (int i = 0; i < elements.Count(); ++i) SetUpCell(elements[i], funnel, names[i]);
}

void UI_UnlockedIngredients::OnFrame() {
    for (const auto& cell : elements) cell->FollowOffer();
    currency->SetText(CoinsText(PlayerData::Currency()));
}

void UI_UnlockedIngredients::SetUpCell(UI_UnlockedIngredientElement& cell, const LevelFunnel& funnel,
                                       const std::string& name) {
    // `name` must have data in this funnel. The caller takes its names from the same funnel.
    const LevelFunnel::UnlockIngredientData& data = *funnel.GetUnlockIngredientData(name);
    if (ListExtension::Contains(PlayerData::GetUnlockedIngredients(), name))
        return cell.ShowUnlocked(data.unlockItemSprite);

    const int unlockLvlIdx = funnel.GetUnlocksAtLevelIdx(name);
    const engine::Ref<Level> level = data.levelToPlay;
    const bool showRV = static_cast<bool>(level);
    engine::Action unlock;
    if (showRV) {
        // The handlers run after this function has returned, so they capture copies of the offer,
        // the level and the name instead of referring to `data`.
        const RewardedOffer offer = special_level::Offer("unlockIngredients", name);
        offer.ReportImpression();
        // The ingredient is unlocked before the watch is reported, and its level played after.
        unlock = [=, this] {
            offer.Take(
                this, [level] { special_level::Play(level); }, {}, [name] { PlayerData::UnlockIngredient(name); });
        };
    } else if (unlockLvlIdx < 0) {
        unlock = [name] { PlayerData::UnlockIngredient(name); };
    }

    // A negative index means that no level unlocks it. Others count from zero, so index 4 is shown
    // as level 5.
    const std::string caption = unlockLvlIdx < 0 ? "Unlock" : fmt::format("关卡 {}", unlockLvlIdx + 1);
    cell.ShowLocked(data.unlockItemSprite, caption, unlockLvlIdx >= 0, showRV, [this, unlock] {
        // `unlock` stays empty for a cell that only names its level, and a press on it leaves the
        // gallery open.
        if (unlock) Close(unlock);
    });
}

}  // namespace game
