/*
 * Looks up the product's collider, body and particle effect when it is created, and uses them to
 * switch the highlight and to take the product off sale.
 */
#include "beauty/shopping/shopping_ingredient.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

void ShoppingIngredient::Describe(engine::Schema<ShoppingIngredient>& schema) {
    schema.Field("shoppingIngredientType", &ShoppingIngredient::shoppingIngredientType);
}

void ShoppingIngredient::OnCreated() {
    touchedCollider = object().GetComponent<engine::Collider>();
    touchedRb = object().GetComponent<engine::RigidBody>();
    // The effect's object may be switched off, as TogglePFX(false) leaves it, so the search has to
    // cover inactive children too.
    pfx = object().GetComponentInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
}

void ShoppingIngredient::TogglePFX(bool isOn) {
    pfx->object().SetActive(isOn);
}

void ShoppingIngredient::LeaveShelf() {
    TogglePFX(false);
    touchedCollider->SetEnabled(false);
}

}  // namespace game
