#pragma once

#include "core/game/catalogue/catalogue_records.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace game {

/// A product in the shop. Its own collider takes the tap; its children are the meshes that fall into the cart.
class ShoppingIngredient : public engine::Component {
public:
    static void Describe(engine::Schema<ShoppingIngredient>& schema);

    const std::string& ProductName() const { return shoppingIngredientType.shoppingIngredientName; }

    /// The highlight of a product that is on the list.
    void TogglePFX(bool isOn);
    /// From here on it cannot be tapped.
    void LeaveShelf();

    CatalogueRecords::ShoppingIngredientPopup shoppingIngredientType;
    engine::Ref<engine::Collider> touchedCollider;
    engine::Ref<engine::RigidBody> touchedRb;
    engine::Ref<engine::ParticleSystem> pfx;

private:
    void OnCreated() override;
};

}  // namespace game
