#include "ui/screens/level_list/ui_level_element.h"

#include "beauty/customer_service/customer_service_controller.h"
#include "core/framework/utilities/list_extension.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "level/level.h"
#include "ui/framework/screen_helpers.h"

namespace game {
namespace {

/// Whom the level is for: its client, or the first customer of a chat, who has no client at the table.
std::shared_ptr<engine::Sprite> FaceOf(const Level& level) {
    if (level.clientRequestInfo.clientAvatar) return level.clientRequestInfo.clientAvatar;
    if (level.levelType != LevelType::CustomerService) return nullptr;
    // A level in the list has not started, so the chat has not yet told the level that it is there.
    const engine::Ref<CustomerServiceController> chat =
        level.object().GetComponentInChildren<CustomerServiceController>(engine::Search::IncludeInactive);
    if (!chat || chat->customerInteractions.empty()) return nullptr;
    return chat->customerInteractions.front().customerPicture;
}

}  // namespace

void UI_LevelElement::Describe(engine::Schema<UI_LevelElement>& schema) {
    schema.Field("btnText", &UI_LevelElement::btnText);
    schema.Field("btn", &UI_LevelElement::btn);
    schema.Field("clientImage", &UI_LevelElement::clientImage);
    schema.Field("selectedLook", &UI_LevelElement::selectedLook);
    schema.Field("playedLook", &UI_LevelElement::playedLook);
}

void UI_LevelElement::Setup(int levelIdx, engine::Action onClicked) {
    SetOnlyListener(*btn, std::move(onClicked));
    btnText->SetText(std::to_string(levelIdx + 1));
    selectedLook->SetActive(levelIdx == PlayerData::SelectedLevelIdx());
    playedLook->SetActive(levelIdx < PlayerData::TotalLevelIdx());

    const engine::Ref<Level>* level = ListExtension::At(LevelAssets::CurrentFunnel().LevelsObjects, levelIdx);
    if (!level || !*level) return;
    if (std::shared_ptr<engine::Sprite> face = FaceOf(**level)) clientImage->SetSprite(std::move(face));
}

}  // namespace game
