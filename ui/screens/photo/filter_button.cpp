#include "ui/screens/photo/filter_button.h"

#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "sdk/sdk.h"

namespace game {

void FilterButton::Describe(engine::Schema<FilterButton>& schema) {
    schema.Field("normalColor", &FilterButton::normalColor);
    schema.Field("disabledColor", &FilterButton::disabledColor);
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
    iconTint = setup.color;
    icon->SetSprite(setup.sprite);
    rvIcon->object().SetActive(setup.isRV);
    filterName->SetText(setup.label);
    Recolor();
}

void FilterButton::SetSelected(bool isSelected) {
    this->isSelected = isSelected;
    Recolor();
}

void FilterButton::OnFrame() {
    b->SetInteractable(sdk::Ads().IsOnline());
    Recolor();
}

// The state colour tints the choice's colour and the mark of the chosen one rather than replacing them, so that both
// still show, and a white normal colour leaves them as they are.
void FilterButton::Recolor() const {
    const engine::Color& state = b->IsInteractable() ? normalColor : disabledColor;
    icon->SetColor(iconTint * state);
    selectedIcon->SetColor(engine::Color{1, 1, 1, isSelected ? 1.0f : 0.0f} * state);
    rvIcon->SetColor(state);
    filterName->SetColor(state);
}

}  // namespace game
