#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/framework/custom_behaviour.h"
#include "core/game/catalogue/catalogue_records.h"
#include "engine/physics/physics.h"

namespace game {

class ShoppingCart;

/// The shopping level: it stocks the shelves, sends what is tapped to the cart, and ticks off the list.
class ShoppingControlller : public CustomBehaviour {
public:
    using List = std::vector<CatalogueRecords::ShoppingIngredientPopup>;

    static void Describe(engine::Schema<ShoppingControlller>& schema);

    void OnValueChanged() override {}

    void SpawnShoppingIngredients();
    /// What the pointer is on.
    std::optional<engine::RayHit> CastHit() const;
    void MoveShoppingIngredientToCart(engine::Ref<engine::RigidBody> rb);
    /// Judges the product that is being tapped.
    void VerifyShoppingList();
    void DelayedOpenGameOver();
    /// Where one of the listed products was put.
    engine::Vec3 GetTutorialFingerPos() const;

    bool IsStillToBuy(const std::string& productName) const;

    List shoppingList;  ///< An entry may repeat.
    List currentShoppingList;
    std::vector<engine::Ref<ShoppingIngredient>> shoppingIngredients;  ///< In the cart, in the order of the taps.
    std::vector<std::string> cartIngredientNames;
    int followerReward = 0;
    int likesReward = 0;

private:
    void OnCreated() override;
    void OnFrame() override;

    ShoppingIngredient& Stock(const ShoppingIngredient& product, engine::Object& place);
    void Buy(ShoppingIngredient& product);
    void CheckOut();

    std::vector<engine::Ref<engine::Object>> shoppingIngredientsSpawnPositions;  ///< For the list, and decoys.
    std::vector<engine::Ref<engine::Object>> shelfSpawnPosisions;                ///< For whatever else there is.
    engine::Ref<engine::Object> shoppingIngredientsGroup;
    engine::Ref<engine::Object> presentPosition;  ///< Above the cart.
    engine::Ref<engine::Object> goodFeedback;
    engine::Ref<engine::Object> badFeedback;
    engine::LayerMask raycastMask;
    float moveToPresentTime = 0.5f;

    engine::Ref<ShoppingIngredient> touchedShoppingIngredient;
    std::vector<engine::Vec3> tutorialFingerPositions;

    // Nothing reads these.
    engine::Ref<ShoppingCart> shoppingCart;
    float moveToCartTime = 0.25f;
    float presentDelayTime = 0.25f;
};

}  // namespace game
