#include "ui/screens/avatar/avatar_element.h"

#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/picture.h"
#include "engine/render/sprite.h"

namespace game {

void AvatarElement::Describe(engine::Schema<AvatarElement>& schema) {
    schema.Field("selectionFrame", &AvatarElement::selectionFrame);
    schema.Field("checkMark", &AvatarElement::checkMark);
    schema.Field("selectedFrame", &AvatarElement::selectedFrame);
    schema.Field("deSelectedFrame", &AvatarElement::deSelectedFrame);
    schema.Field("portraitImage", &AvatarElement::portraitImage);
    schema.Field("isSelected", &AvatarElement::isSelected);
}

// Each subscription ends with the portrait.
void AvatarElement::OnEnabled() {
    PlayerData::OnValueChanged().Subscribe(this, &AvatarElement::SetUp);
}

void AvatarElement::SetUp() {
    selectionFrame->SetActive(isSelected);
    checkMark->SetActive(isSelected);
    portraitImage->SetSprite(isSelected ? selectedFrame : deSelectedFrame);
}

}  // namespace game
