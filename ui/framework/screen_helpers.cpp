/*
 * Small helpers that screens share for navigation, button actions, coin texts and icons.
 */
#include "ui/framework/screen_helpers.h"

#include "core/game/catalogue/mesh_assets.h"
#include "engine/gui/button.h"
#include "level/ingredient/ingredient.h"
#include "ui/framework/canvas_controller.h"

namespace game {

void OpenMainPanel() {
    CanvasController::Instance()->Open(Panels::Main);
}

void SetOnlyListener(engine::Button& button, engine::Action onClick) {
    // Drops every earlier listener, whoever added it.
    button.onClick.Clear();
    button.onClick.Subscribe(std::move(onClick));
}

std::string CoinsText(int amount) {
    // An amount of 250 gives "<sprite=0>$250", where the tag stands for the coin.
    return "<sprite=0>$" + std::to_string(amount);
}

std::shared_ptr<engine::Sprite> IngredientIcon(std::string_view ingredientName) {
    const MeshAssets::IngredientData* data = MeshAssets::GetIngredientData(ingredientName);
    // Without data the sprite is null.
    return data ? data->template_->ingredientIcon : nullptr;
}

}  // namespace game
