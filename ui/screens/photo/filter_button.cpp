#include "ui/screens/photo/filter_button.h"

#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/gui/raw_picture.h"
#include "sdk/sdk.h"

namespace game {

void FilterButton::Describe(engine::Schema<FilterButton>& schema) {
    schema.Field("b", &FilterButton::b);
    schema.Field("icon", &FilterButton::icon);
    schema.Field("selectedIcon", &FilterButton::selectedIcon);
    schema.Field("rvIcon", &FilterButton::rvIcon);
    schema.Field("filterName", &FilterButton::filterName);
    schema.Field("preview", &FilterButton::preview);
    schema.Operation("Choose", &FilterButton::Choose);
}

void FilterButton::Setup(const PhotoSetups::SetupClass& setup, Sample sample, engine::Action onChosen) {
    this->onChosen = std::move(onChosen);
    isRV = setup.isRV;
    object().SetName(setup.label);
    icon->SetColor(setup.color);
    icon->SetSprite(setup.sprite);
    rvIcon->object().SetActive(isRV);
    filterName->SetText(setup.label);
    // The authored part of the photo, within the sample's part of its texture.
    const engine::Rect shown = preview->UvRect();
    preview->SetTexture(std::move(sample.texture));
    const engine::Vec2 corner = sample.uv.Min() + shown.Min() * sample.uv.Size();
    preview->SetUvRect(engine::Rect::FromCorners(corner, corner + shown.Size() * sample.uv.Size()));
}

void FilterButton::SetSelected(bool isSelected) const {
    selectedIcon->object().SetActive(isSelected);
}

void FilterButton::OnFrame() {
    b->SetInteractable(!isRV || sdk::Ads().IsOnline());
}

}  // namespace game
