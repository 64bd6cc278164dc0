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
    ShowLocked(std::move(picture), "", false, false, {});
    unlocksAtLevelTxt->SetColor(engine::kWhite);
    ingredientImg->SetColor(engine::kWhite);
    lockedLook->SetActive(false);
    unlockedLook->SetActive(true);
}

void UI_UnlockedIngredientElement::ShowLocked(std::shared_ptr<engine::Sprite> picture, std::string caption,
                                              bool namesLevel, bool isOffer, engine::Action onClick) {
    ingredientImg->SetSprite(std::move(picture));
    ingredientImg->SetColor(kLockedPicture);
    unlocksAtLevelTxt->SetText(std::move(caption));
    unlocksAtLevelTxt->SetColor(kLockedCaption);
    unlocksAtLevelTxt->object().SetActive(!isOffer);
    if (levelFlag) levelFlag->SetActive(namesLevel && !isOffer);
    rvImg->object().SetActive(isOffer);
    lockedLook->SetActive(true);
    unlockedLook->SetActive(false);

    SetOnlyListener(*btn, std::move(onClick));
    btn->SetInteractable(true);
    FollowOffer();
}

void UI_UnlockedIngredientElement::FollowOffer() const {
    if (!rvImg->object().IsActive()) return;

    const bool isAvailable = sdk::CanShowRewarded();
    btn->SetInteractable(isAvailable);
    for (const auto& picture :
         rvImg->object().GetComponentsInChildren<engine::Picture>(engine::Search::IncludeInactive))
        picture->SetColor(isAvailable ? engine::kWhite : kUnavailableOffer);

    const bool saysOffline = isRV && !sdk::Ads().IsOnline();
    ingredientImg->SetColor(saysOffline ? kOfflinePicture : engine::kWhite);
    rvImgIcon->object().SetActive(!saysOffline);
    noInternet->object().SetActive(saysOffline);
}

}  // namespace game
