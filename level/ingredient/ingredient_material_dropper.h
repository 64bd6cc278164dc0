#pragma once

#include <vector>

#include "core/game/haptics/haptic_feedback.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace game {

/// Lets an ingredient's animations drop copies of its pieces into the bowl.
class IngredientMaterialDropper : public engine::Component {
public:
    static void Describe(engine::Schema<IngredientMaterialDropper>& schema);

    void DropMaterial();
    void PlayHaptic(UIFeedbackType feedbackType) { HapticFeedback::Generate(feedbackType); }

    bool pause = false;

private:
    void Drop(const engine::RigidBody& original) const;
    engine::Vec3 DropVelocity() const;

    std::vector<engine::Ref<engine::RigidBody>> rbs;  ///< The pieces; each copy starts where its original is.
    bool toggleDroppedMaterialOn = true;              ///< A drop lets the ingredient's step end early.
    bool randomVelocity = false;
    bool hide = false;
};

}  // namespace game
