/*
 * Names the shop's five component types to the registry in one call; a new component for the shop
 * needs its header and its type added here.
 */
#include "beauty/shopping/shopping_types.h"

#include "beauty/shopping/shopping_cart.h"
#include "beauty/shopping/shopping_controlller.h"
#include "beauty/shopping/shopping_ingredient.h"
#include "beauty/shopping/ui_progress_dot_shopping.h"
#include "beauty/shopping/ui_shopping.h"
#include "engine/assets/describe.h"

namespace game {

void AddShoppingTypes(engine::TypeRegistry& types) {
    types.Add<ShoppingCart, ShoppingControlller, ShoppingIngredient, UI_ProgressDot_Shopping, UI_Shopping>();
}

}  // namespace game
