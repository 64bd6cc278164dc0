/*
 * Registers the fields of a sale and of its ingredients with the schema, under names that are
 * plain strings and so do not follow when a member is renamed.
 */
#include "core/game/catalogue/sales_data.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"

namespace game {

void SalesIngredient::Describe(engine::Schema<SalesIngredient>& schema) {
    schema.Field("ingredientName", &SalesIngredient::ingredientName);
}

void SalesData::Describe(engine::Schema<SalesData>& schema) {
    schema.Field("saleId", &SalesData::saleId);
    schema.Field("price", &SalesData::price);
    schema.Field("reward", &SalesData::reward);
    schema.Field("waitMinutes", &SalesData::waitMinutes);
    schema.Field("resultSpr", &SalesData::resultSpr);
    // The elements are records too, with a Describe of their own.
    schema.Field("ingredients", &SalesData::ingredients);
}

}  // namespace game
