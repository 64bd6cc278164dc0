#include "ui/screens/level_end/ui_game_over_shopping.h"

#include "beauty/shopping/shopping_controlller.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "level/camera/camera_position_controller.h"
#include "level/level.h"
#include "sdk/sdk.h"

namespace game {
namespace {

const ShoppingControlller& Shop() {
    return *GameManager::CurrentLevel()->shoppingController;
}

}  // namespace

void UI_GameOverShopping::Describe(engine::Schema<UI_GameOverShopping>& schema) {
    schema.Base<ModeEndPopup>();
    schema.Field("followers", &UI_GameOverShopping::followers);
    schema.Field("likes", &UI_GameOverShopping::likes);
}

void UI_GameOverShopping::OnElementShown() {
    ModeEndPopup::OnElementShown();
    UpdateBtnStates(true);
    followers->SetText(fmt::format("<sprite=0>{}", Shop().followerReward));
    likes->SetText(fmt::format("<sprite=1>{}", Shop().likesReward));
    PayReward();
}

void UI_GameOverShopping::PayReward() {
    PlayerData::SetFollowerCount(PlayerData::FollowerCount() + Shop().followerReward);
    PlayerData::SetLikesCount(PlayerData::LikesCount() + Shop().likesReward);
}

void UI_GameOverShopping::UpdateBtnStates(bool force) {
    const bool isAvailable = sdk::CanShowRewarded();
    if (std::exchange(canRV, isAvailable) == isAvailable && !force) return;

    if (isAvailable) {
        DoublingOffer().ReportImpression();
        x2MoneyNoThx->SetInteractable(true);
    }
    x2MoneyRVBtn->SetInteractable(isAvailable);
    x2MoneyRVBtn->object().SetActive(isAvailable);
    nextBtnNoRvs->object().SetActive(isAvailable);
    x2MoneyNoThx->object().SetActive(!isAvailable);
}

void UI_GameOverShopping::OnDisabled() {
    hasShownImpression = false;
}

void UI_GameOverShopping::Close(engine::Action onComplete) {
    CameraPositionController::SetCameraPosition(CameraPositions::AddIngredients, 0, true);
    UI_Popup::Close(std::move(onComplete));
}

}  // namespace game
