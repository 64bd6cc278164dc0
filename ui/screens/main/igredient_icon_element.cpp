#include "ui/screens/main/igredient_icon_element.h"

#include "core/game/catalogue/mesh_assets.h"
#include "engine/assets/describe.h"
#include "engine/gui/picture.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"

namespace game {

void IgredientIconElement::Describe(engine::Schema<IgredientIconElement>& schema) {
    schema.Field("image", &IgredientIconElement::image);
    schema.Field("standIn", &IgredientIconElement::standIn);
}

void IgredientIconElement::Setup(std::string_view ingredientName) {
    if (const MeshAssets::IngredientData* data = MeshAssets::GetIngredientData(ingredientName)) {
        image->SetSprite(data->template_->ingredientIcon);
    }
}

void IngredientIcons::Show(const Level& level, const IgredientIconElement& iconTemplate) {
    Clear();
    for (const auto& setup : level.ingredientSetups) {
        if (!setup.playerSelectsIngredient) Add(iconTemplate)->Setup(setup.ingredientType);
    }
    if (iconTemplate.standIn) iconTemplate.standIn->SetActive(Count() == 0);
}

}  // namespace game
