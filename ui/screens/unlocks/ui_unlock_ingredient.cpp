/*
 * Presents the ingredient of the selected level and leads to one of three endings: collected for
 * free, unlocked through a rewarded view, or skipped. OnElementShown works out the name, the
 * special level and the look on each showing, and the click handlers rely on those stored values.
 * Every ending leaves through Close, and the action passed to it decides whether the main panel or
 * the special level follows.
 */
#include "ui/screens/unlocks/ui_unlock_ingredient.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/picture.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/framework/screen_helpers.h"
#include "ui/screens/unlocks/special_level.h"

namespace game {
namespace {

constexpr const char* kPlacement = "unlockIngredient";

}  // namespace

void UI_UnlockIngredient::Describe(engine::Schema<UI_UnlockIngredient>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("unlockImage", &UI_UnlockIngredient::unlockImage);
    schema.Field("titleNoRV", &UI_UnlockIngredient::titleNoRV);
    schema.Field("titleRV", &UI_UnlockIngredient::titleRV);
    schema.Field("noRVCollect", &UI_UnlockIngredient::noRVCollect);
    schema.Field("RVCollect", &UI_UnlockIngredient::RVCollect);
    schema.Field("skip", &UI_UnlockIngredient::skip);
    schema.Operation("ClickedUnlokc", &UI_UnlockIngredient::ClickedUnlokc);
    schema.Operation("ClickedUnlockRV", &UI_UnlockIngredient::ClickedUnlockRV);
    schema.Operation("ClickedSkip", &UI_UnlockIngredient::ClickedSkip);
}

void UI_UnlockIngredient::OnElementShown() {
    UI_Popup::OnElementShown();
    const LevelFunnel& funnel = LevelAssets::CurrentFunnel();
    unlockedIngredientName = funnel.GetLevelUnlockIngredient(PlayerData::SelectedLevelIdx());
    // May be null. The picture then falls back to the ingredient's icon and there is no special
    // level, which makes the ingredient a gift.
    const LevelFunnel::UnlockIngredientData* data = funnel.GetUnlockIngredientData(unlockedIngredientName);
    unlockImage->SetSprite(data ? data->unlockItemSprite : IngredientIcon(unlockedIngredientName));
    overrideLevel = data ? data->levelToPlay : nullptr;
    SoundManager::PlaySound(SoundNames::new_IngredientUnlock);

    // Needs both a special level and a rewarded view that can be shown now. If either is missing,
    // the free look is used.
    const bool isRewarded = overrideLevel && sdk::CanShowRewarded();
    // Only a gift can be collected without a press; a rewarded offer waits for one even when the
    // funnel wants no popups.
    const bool collectsAtOnce = !isRewarded && funnel.noUnlockPopups;
    for (const auto& part : {RVCollect, titleRV, skip}) part->SetActive(isRewarded);
    for (const auto& part : {noRVCollect, titleNoRV}) part->SetActive(!isRewarded);

    if (collectsAtOnce) ClickedUnlokc();
    if (isRewarded) special_level::Offer(kPlacement, unlockedIngredientName).ReportImpression();
}

void UI_UnlockIngredient::ClickedUnlokc() {
    PlayerData::UnlockIngredient(unlockedIngredientName);
    // Shares the way out with skipping, so the unlock has to come first.
    ClickedSkip();
}

void UI_UnlockIngredient::ClickedUnlockRV() {
    special_level::Offer(kPlacement, unlockedIngredientName).Take(this, [this] {
        // Without a special level, the view still earns the ingredient itself.
        overrideLevel ? StartCustomLevel() : ClickedUnlokc();
    });
}

void UI_UnlockIngredient::ClickedSkip() {
    Close(OpenMainPanel);
    SoundManager::PlaySound(SoundNames::Pop);
}

void UI_UnlockIngredient::StartCustomLevel() {
    // The unlock and the level start run as the action given to Close. It takes the place of
    // OpenMainPanel, so this path does not open the main panel.
    Close([this] { special_level::UnlockAndPlay(unlockedIngredientName, overrideLevel); });
}

}  // namespace game
