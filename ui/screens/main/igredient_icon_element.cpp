/*
 * Turns the loaded level's fixed ingredients into a row of icons, each cloned from one template
 * and given its sprite by name.
 */
#include "ui/screens/main/igredient_icon_element.h"

#include "engine/assets/describe.h"
#include "engine/gui/picture.h"
#include "level/level.h"
#include "ui/framework/screen_helpers.h"

namespace game {

void IgredientIconElement::Describe(engine::Schema<IgredientIconElement>& schema) {
    schema.Field("image", &IgredientIconElement::image);
}

void IgredientIconElement::Setup(std::string_view ingredientName) {
    image->SetSprite(IngredientIcon(ingredientName));
}

void IngredientIcons::Show(const Level& level, const IgredientIconElement& iconTemplate) {
    // Show may run many times on one list; without this the last level's icons would stay in the
    // row.
    Clear();
    for (const auto& setup : level.ingredientSetups) {
        if (!setup.playerSelectsIngredient) Add(iconTemplate)->Setup(setup.ingredientType);
    }
}

}  // namespace game
