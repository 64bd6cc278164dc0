#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Schema;
struct Sprite;
}  // namespace engine

namespace game {

struct SalesIngredient {
    static void Describe(engine::Schema<SalesIngredient>& schema);

    std::string ingredientName;
};

/// A product of the sales shop.
struct SalesData {
    static void Describe(engine::Schema<SalesData>& schema);

    std::string saleId;
    int price = 0;   ///< Coins to start making it.
    int reward = 0;  ///< Coins on collecting it.
    int waitMinutes = 0;
    std::shared_ptr<engine::Sprite> resultSpr;
    std::vector<SalesIngredient> ingredients;
};

}  // namespace game
