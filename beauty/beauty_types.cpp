/*
 * Registers the types of the whole beauty part in one call, by passing the same registry to the
 * brush, makeover, customer service, shopping and peel mask parts in turn.
 */
#include "beauty/beauty_types.h"

#include "beauty/brush/brush_types.h"
#include "beauty/customer_service/customer_service_types.h"
#include "beauty/makeover/make_over_types.h"
#include "beauty/peel_mask/peel_mask_types.h"
#include "beauty/shopping/shopping_types.h"

namespace game {

void AddBeautyTypes(engine::TypeRegistry& types) {
    AddBrushTypes(types);
    AddMakeOverTypes(types);
    AddCustomerServiceTypes(types);
    AddShoppingTypes(types);
    AddPeelMaskTypes(types);
}

}  // namespace game
