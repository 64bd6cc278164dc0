/*
 * Draws one gallery cell as either unlocked or locked, and keeps its buttons and badge in step
 * with the ads and the connection. The gallery chooses the look through ShowUnlocked or
 * ShowLocked, then calls FollowOffer in each frame. The cell's own OnFrame also runs and writes
 * the same button state and badge colour, so a change to either has to be weighed against the
 * other. Cells are reused between showings, so each look sets again what the other may have
 * changed.
 */
#include "ui/screens/unlocks/ui_unlocked_ingredient_element.h"

#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "sdk/sdk.h"
#include "ui/framework/screen_helpers.h"

namespace game {
namespace {

constexpr engine::Color kLockedCaption{0, 0, 0, 0.5f};
constexpr engine::Color kLockedPicture{1, 1, 1, 0.5f};
constexpr engine::Color kOfflinePicture{1, 1, 1, 0.2f};
constexpr engine::Color kUnavailableOffer{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

void UI_UnlockedIngredientElement::Describe(engine::Schema<UI_UnlockedIngredientElement>& schema) {
    using Cell = UI_UnlockedIngredientElement;
    schema.Field("btn", &Cell::btn);
    schema.Field("unlocksAtLevelTxt", &Cell::unlocksAtLevelTxt);
    schema.Field("levelFlag", &Cell::levelFlag);
    schema.Field("ingredientImg", &Cell::ingredientImg);
    schema.Field("rvImg", &Cell::rvImg);
    schema.Field("rvImgIcon", &Cell::rvImgIcon);
    schema.Field("noInternet", &Cell::noInternet);
    schema.Field("lockedLook", &Cell::lockedLook);
    schema.Field("unlockedLook", &Cell::unlockedLook);
    schema.Field("isRV", &Cell::isRV);
}

void UI_UnlockedIngredientElement::ShowUnlocked(std::shared_ptr<engine::Sprite> picture) {
    ingredientImg->SetSprite(std::move(picture));
    unlocksAtLevelTxt->SetText("");
    unlocksAtLevelTxt->SetColor(engine::kWhite);
    // The caption is emptied, not hidden. Its object is switched on again because an offer shown
    // earlier in this cell may have switched it off.
    unlocksAtLevelTxt->object().SetActive(true);
    // The flag is optional, so a cell may be built without one.
    if (levelFlag) levelFlag->SetActive(false);
    ingredientImg->SetColor(engine::kWhite);
    rvImg->object().SetActive(false);
    lockedLook->SetActive(false);
    unlockedLook->SetActive(true);
    // Drops the handler left from when the cell was locked; otherwise a press could still run the
    // old offer.
    btn->onClick.Clear();
}

void UI_UnlockedIngredientElement::ShowLocked(std::shared_ptr<engine::Sprite> picture, std::string caption,
                                              bool namesLevel, bool showRV, engine::Action onClick) {
    ingredientImg->SetSprite(std::move(picture));
    unlocksAtLevelTxt->SetText(std::move(caption));
    unlocksAtLevelTxt->SetColor(kLockedCaption);
    ingredientImg->SetColor(kLockedPicture);
    // Caption and badge exclude each other. An offer shows the badge alone, even if `namesLevel`
    // is true; without an offer the caption shows, with the flag only if it names a level.
    unlocksAtLevelTxt->object().SetActive(!showRV);
    if (levelFlag) levelFlag->SetActive(namesLevel && !showRV);
    rvImg->object().SetActive(showRV);
    lockedLook->SetActive(true);
    unlockedLook->SetActive(false);

    const bool isAvailable = sdk::CanShowRewarded();
    btn->SetInteractable(isAvailable);
    rvImg->SetColor(isAvailable ? engine::kWhite : kUnavailableOffer);
    SetOnlyListener(*btn, std::move(onClick));
}

void UI_UnlockedIngredientElement::FollowOffer() const {
    // The badge's active state doubles as the record that this cell has an offer; ShowLocked and
    // ShowUnlocked set it.
    if (!rvImg->object().IsActive()) return;

    const bool isAvailable = sdk::CanShowRewarded();
    btn->SetInteractable(isAvailable);
    rvImg->SetColor(isAvailable ? engine::kWhite : kUnavailableOffer);
    // Inactive children are coloured too, so one that is switched on later already matches the
    // badge.
    for (const auto& picture :
         rvImg->object().GetComponentsInChildren<engine::Picture>(engine::Search::IncludeInactive))
        picture->SetColor(rvImg->GetColor());
}

void UI_UnlockedIngredientElement::OnFrame() {
    // Only a cell marked `isRV` becomes unusable, and only offline.
    const bool isUsable = sdk::Ads().IsOnline() || !isRV;
    btn->SetInteractable(isUsable);
    rvImg->SetColor(isUsable ? engine::kWhite : kOfflinePicture);
    ingredientImg->SetColor(isUsable ? engine::kWhite : kOfflinePicture);
    rvImgIcon->object().SetActive(isUsable);
    // Takes the opposite state to the badge's icon, so one of the two is active at a time.
    noInternet->object().SetActive(!isUsable);
}

}  // namespace game
