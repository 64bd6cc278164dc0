/*
 * Drops copies of the listed rigid bodies into the level and reports each to the bowl.
 * DropMaterial, offered by name through Describe, has Drop make one copy for each original, with
 * its speed from DropVelocity. It can then set the ingredient's droppedMaterial, which the step
 * code reads when the pointer is released.
 */
#include "level/ingredient/ingredient_material_dropper.h"

#include "core/game/manager/game_manager.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/bowl/ingredient_material.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"

namespace game {

void IngredientMaterialDropper::Describe(engine::Schema<IngredientMaterialDropper>& schema) {
    schema.Field("rbs", &IngredientMaterialDropper::rbs);
    schema.Field("pause", &IngredientMaterialDropper::pause);
    schema.Field("toggleDroppedMaterialOn", &IngredientMaterialDropper::toggleDroppedMaterialOn);
    schema.Field("randomVelocity", &IngredientMaterialDropper::randomVelocity);
    schema.Field("hide", &IngredientMaterialDropper::hide);
    schema.Operation("DropMaterial", &IngredientMaterialDropper::DropMaterial);
    schema.Operation("PlayHaptic", &IngredientMaterialDropper::PlayHaptic);
}

void IngredientMaterialDropper::DropMaterial() {
    // The ingredient sets this for a moment after a step ends. A late drop would otherwise set
    // droppedMaterial again, and the next step could end on it.
    if (pause) return;
    for (const engine::Ref<engine::RigidBody>& original : rbs) Drop(*original);
    if (toggleDroppedMaterialOn) object().GetComponent<Ingredient>()->droppedMaterial = true;
}

void IngredientMaterialDropper::Drop(const engine::RigidBody& original) const {
    const Level& level = *GameManager::CurrentLevel();
    const engine::Transform& pose = original.transform();
    // The copy goes under the level and not the ingredient, so it does not move along with the
    // ingredient.
    const engine::Ref<engine::RigidBody> body =
        engine::Instantiate(original, pose.Position(), pose.Rotation(), level.object());
    body->isKinematic = false;
    body->isInterpolated = true;
    body->velocity = DropVelocity();

    engine::Object& piece = body->object();
    if (const auto collider = piece.GetComponent<engine::Collider>()) collider->SetEnabled(true);
    // A hidden piece is inactive, but the bowl is still told of it.
    piece.SetActive(!hide);
    level.bowl->DroppedIngredientMaterial(*piece.GetComponent<IngredientMaterial>());
}

engine::Vec3 IngredientMaterialDropper::DropVelocity() const {
    constexpr float kStraightDropSpeed = 3;
    if (!randomVelocity) return -engine::kUp * kStraightDropSpeed;

    using engine::random::Integer;
    // Normalizing makes a diagonal no faster than a straight direction; the last draw sets the
    // speed.
    const engine::Vec3 direction{Integer(-1, 1), Integer(-1, 1), Integer(-1, 1)};
    return engine::Normalize(direction) * static_cast<float>(Integer(0, 3));
}

}  // namespace game
