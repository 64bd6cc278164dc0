/*
 * Deals coins and one ingredient into the boxes, counts the tries spent on them, and offers more
 * for a rewarded view. ShowLuckMinigame stores the ingredient's name before it opens the popup,
 * because OnElementShown reads it to set up the round. Each box calls back into CanUnlock before
 * it opens and OnUnlocked as it does. When the tries run out, the offer and the collect button
 * appear, and GrantTries refills the count until it covers the whole board.
 */
#include "ui/screens/unlocks/ui_luck_minigame.h"

#include <fmt/format.h>

#include "core/game/audio/sound_manager.h"
#include "engine/assets/describe.h"
#include "engine/base/random.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/rewarded_offer.h"
#include "ui/framework/screen_helpers.h"

namespace game {
namespace {

// FillBoxes removes one amount for each box, so this needs at least kBoxCount entries.
constexpr int kCoinBag[] = {100, 100, 100, 100, 200, 200, 200, 500, 500};

RewardedOffer MoreTriesOffer() {
    return {"luckMinigame_unlock3More", GameManager::AwardType::unlock3More, "unlock3More"};
}

}  // namespace

void UI_LuckMinigame::Describe(engine::Schema<UI_LuckMinigame>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("ingredientToUnlock", &UI_LuckMinigame::ingredientToUnlock);
    schema.Field("triesLeftText", &UI_LuckMinigame::triesLeftText);
    schema.Field("unlockMoreTries", &UI_LuckMinigame::unlockMoreTries);
    schema.Field("collect", &UI_LuckMinigame::collect);
    schema.Field("template", &UI_LuckMinigame::template_);
    schema.Operation("Unlock3More", &UI_LuckMinigame::Unlock3More);
}

void UI_LuckMinigame::ShowLuckMinigame(std::string ingredientToUnlockName) {
    CanvasController& screens = *CanvasController::Instance();
    screens.GetPopup<UI_LuckMinigame>()->ingredientToUnlockName = std::move(ingredientToUnlockName);
    screens.Open(Popups::LuckMinigame);
}

void UI_LuckMinigame::OnElementShown() {
    SoundManager::PlaySound(SoundNames::Pop);
    unlocksRemaining = totalUnlocks = kTriesAtATime;
    unlockMoreTries->SetInteractable(false);
    unlockMoreTries->object().SetActive(false);
    collect->SetActive(false);
    ingredientToUnlock->SetSprite(IngredientIcon(ingredientToUnlockName));
    ShowTries();
    FillBoxes();

    UI_Popup::OnElementShown();
    didShowImpression = false;
    SetUnlockButtonInteractable();
}

void UI_LuckMinigame::FillBoxes() {
    elements.Resize(*template_, kBoxCount);
    data.clear();
    const int ingredientBox = engine::random::Integer(0, kBoxCount);
    std::vector<int> bag(std::begin(kCoinBag), std::end(kCoinBag));
    for (int i = 0; i < kBoxCount; ++i) {
        // Relies on Integer leaving out its upper bound, since the bag's size would point past its
        // last entry. Erasing the drawn amount means each entry is dealt once. The ingredient's
        // box draws one too, which is never paid.
        const auto drawn = bag.begin() + engine::random::Integer(0, static_cast<int>(bag.size()));
        data.push_back({*drawn, i == ingredientBox ? ingredientToUnlockName : ""});
        bag.erase(drawn);
        elements[i].SetupReward(
            data[i].coinCount, data[i].ingredientName, [this] { OnUnlocked(); }, [this] { return CanUnlock(); });
    }
}

void UI_LuckMinigame::OnUnlocked() {
    --unlocksRemaining;
    ShowTries();
    if (CanUnlock()) return;
    // Made unpressable before it is shown, so that the next SetUnlockButtonInteractable sees it
    // turn usable and reports the impression.
    unlockMoreTries->SetInteractable(false);
    unlockMoreTries->object().SetActive(true);
    collect->SetActive(true);
}

void UI_LuckMinigame::Unlock3More() {
    MoreTriesOffer().Take(this, [this] { GrantTries(); });
}

void UI_LuckMinigame::GrantTries() {
    SoundManager::PlaySound(SoundNames::Pop);
    // The total goes from 3 to 6 to 9, and a further grant is ignored because every box already
    // has a try.
    if (totalUnlocks >= kBoxCount) return;

    unlocksRemaining += kTriesAtATime;
    totalUnlocks += kTriesAtATime;
    ShowTries();
    // Resetting both the button and the flag makes the next offer count as a new impression. At 9
    // tries the button stays disabled, and nothing is reported.
    unlockMoreTries->SetInteractable(false);
    didShowImpression = false;
    SetUnlockButtonInteractable();
}

void UI_LuckMinigame::ShowTries() const {
    // Shows tries used, not tries left: with 2 of 3 remaining it reads 1/3.
    triesLeftText->SetText(fmt::format("尝试 {}/{}", totalUnlocks - unlocksRemaining, totalUnlocks));
}

void UI_LuckMinigame::SetUnlockButtonInteractable() {
    const auto isUsable = [this] { return unlockMoreTries->IsInteractable() && unlockMoreTries->object().IsActive(); };
    const bool wasUsable = isUsable();
    unlockMoreTries->SetInteractable(totalUnlocks < kBoxCount && sdk::Ads().IsRewardedReady());
    // This runs every frame, so only the change from unusable to usable counts. The exchange comes
    // last and is skipped unless that change happened. It returns the old flag while setting it,
    // so an ad that drops out and comes back is not reported twice.
    if (!wasUsable && isUsable() && !std::exchange(didShowImpression, true)) MoreTriesOffer().ReportImpression();
}

void UI_LuckMinigame::Close(engine::Action onComplete) {
    SoundManager::PlaySound(SoundNames::Pop);
    UI_Popup::Close([onComplete = std::move(onComplete)] {
        OpenMainPanel();
        // An empty `onComplete` is allowed, and the main panel opens either way.
        if (onComplete) onComplete();
    });
}

}  // namespace game
