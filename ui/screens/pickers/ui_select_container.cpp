/*
 * Turns each container that suits the running level into a button, some behind a rewarded offer,
 * and on a choice runs the caller's callback and then sends the level to that container.
 */
#include "ui/screens/pickers/ui_select_container.h"

#include "core/game/catalogue/mesh_assets.h"
#include "engine/assets/describe.h"
#include "level/container/ingredient_container.h"
#include "ui/screens/pickers/picker_offer.h"

namespace game {
namespace {

RewardedOffer ContainerOffer(std::string name = {}) {
    return PickerOffer("choose_container", GameManager::AwardType::container, std::move(name));
}

}  // namespace

void UI_SelectContainer::Describe(engine::Schema<UI_SelectContainer>& schema) {
    schema.Field("btnTemplate", &UI_SelectContainer::btnTemplate);
}

void UI_SelectContainer::Setup(engine::Action onSelectCompleted) {
    selectCompleted = std::move(onSelectCompleted);
    ContainerOffer().ReportImpression();

    btns.Clear();
    mt = GameManager::CurrentLevel()->makeupApplicationType;
    compatibleContainers = MeshAssets::GetCompatibleContainers(mt);
    for (const auto& container : compatibleContainers) {
        std::optional<RewardedOffer> offer;
        // The offer is reported under the record's name, whereas Apply gets the name of the
        // template's object.
        if (container.isRVContainer) offer = ContainerOffer(container.name);
        btns.Add(*btnTemplate, container.template_->selectIcon, offer,
                 [this, name = container.template_->object().Name()] { Apply(name); });
    }
}

void UI_SelectContainer::Apply(const std::string& containerName) {
    // Runs first, so that the popup is already closing when the level moves on.
    selectCompleted();
    Level& level = *GameManager::CurrentLevel();
    level.SetContainer(containerName);
    level.GoToContainer();
}

}  // namespace game
