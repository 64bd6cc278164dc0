#pragma once

#include "core/framework/custom_behaviour.h"

namespace engine {
class Collider2D;
}

namespace game {

class ObjectMovementController;
class ShapeTool;

/// Sets up an object of a side-on level by its kind: its look, collider and layer, and whether it has a mover.
class ObjectControllerBase : public CustomBehaviour {
public:
    enum class ObjectType { Regular, Obstacle, Trigger };

    static void Describe(engine::Schema<ObjectControllerBase>& schema);

    /// For authoring: call it after changing a field.
    void OnValueChanged() override;
    void EnsureMovementComponents();
    void EnsureShapeTool();

    ObjectType objectType = ObjectType::Regular;
    bool enableMovement = false;
    engine::Ref<ObjectMovementController> movementCtrl;
    engine::Ref<ShapeTool> shapeTool;
    engine::Ref<engine::Collider2D> col;
};

}  // namespace game
