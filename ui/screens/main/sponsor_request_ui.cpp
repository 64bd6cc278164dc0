/*
 * Copies the loaded level's request into the card when the component is enabled, so a level loaded
 * while the card is up does not show until it is enabled again.
 */
#include "ui/screens/main/sponsor_request_ui.h"

#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "level/level.h"
#include "ui/screens/main/product_name.h"

namespace game {

void SponsorRequestUI::Describe(engine::Schema<SponsorRequestUI>& schema) {
    schema.Field("applicationIcon", &SponsorRequestUI::applicationIcon);
    schema.Field("makeUpIcon", &SponsorRequestUI::makeUpIcon);
    schema.Field("portraitIcon", &SponsorRequestUI::portraitIcon);
    schema.Field("clientName", &SponsorRequestUI::clientName);
    schema.Field("makeUpTypeText", &SponsorRequestUI::makeUpTypeText);
    schema.Field("availableIngredientTemplate", &SponsorRequestUI::availableIngredientTemplate);
}

void SponsorRequestUI::OnEnabled() {
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    // With no level loaded, the card keeps whatever it last held.
    if (!level) return;

    const Level::ClientRequest& request = level->clientRequestInfo;
    applicationIcon->SetSprite(request.bodyPartIcon);
    makeUpIcon->SetSprite(request.makeUpIcon);
    portraitIcon->SetSprite(request.clientAvatar);
    clientName->SetText(request.sponserName);

    const MakeupApplicationType kind = level->makeupApplicationType;
    // Face has its own wording here, while the other kinds take theirs from ProductName.
    const std::string name(kind == MakeupApplicationType::Face ? "FACIAL MASK" : ProductName(kind));
    // None has an empty name, and the label then keeps its earlier text.
    if (!name.empty()) makeUpTypeText->SetText(name);
    availableIngredientIcons.Show(*level, *availableIngredientTemplate);
}

}  // namespace game
