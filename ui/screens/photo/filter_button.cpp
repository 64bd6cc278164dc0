#include "ui/screens/photo/filter_button.h"

#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "sdk/sdk.h"

namespace game {

void FilterButton::Describe(engine::Schema<FilterButton>& schema) {
    schema.Field("b", &FilterButton::b);
    schema.Field("icon", &FilterButton::icon);
    schema.Field("selectedIcon", &FilterButton::selectedIcon);
    schema.Field("rvIcon", &FilterButton::rvIcon);
    schema.Field("filterName", &FilterButton::filterName);
    schema.Operation("Choose", &FilterButton::Choose);
}

void FilterButton::Setup(const PhotoSetups::SetupClass& setup, engine::Action onChosen) {
    this->onChosen = std::move(onChosen);
    object().SetName(setup.label);
    icon->SetColor(setup.color);
    icon->SetSprite(setup.sprite);
    rvIcon->object().SetActive(setup.isRV);
    filterName->SetText(setup.label);
}

void FilterButton::SetSelected(bool isSelected) const {
    selectedIcon->SetColor({1, 1, 1, isSelected ? 1.0f : 0.0f});
}

// The button greys itself and its pictures while it cannot be pressed.
void FilterButton::OnFrame() {
    b->SetInteractable(sdk::Ads().IsOnline());
}

}  // namespace game
