#pragma once

#include "engine/scene/component.h"

namespace game {

class Ingredient;

/// Carries an ingredient's model. The level drags the ingredient itself about in straight lines; this keeps what is
/// seen of it clear of the board and the bowl, sways it, and holds it where what it pours will land in the mix.
class IngredientRig : public engine::Component {
public:
    static void Describe(engine::Schema<IngredientRig>& schema);

private:
    void OnCreated() override;
    void OnLateFrame() override;

    /// Tells the mix that `share` of the ingredient has reached it.
    void Deliver(float share);
    /// The same for the progress of a shake or a hold, the start of which is still in the air.
    void DeliverPoured(float progress);
    /// The same for the steps that are done.
    void DeliverSteps();
    engine::Vec3 Place(const engine::Vec3& bowl) const;
    void Sway(const engine::Vec3& velocity);

    engine::Vec3 pourOffset;  ///< From the bowl, while it is shaken or held there.

    engine::Ref<Ingredient> ingredient;
    float pouring = 0;  ///< How far it has gone over to `pourOffset`, 0..1.
    engine::Vec3 lastPosition;
    engine::Vec3 lean;  ///< Euler degrees.
    engine::Vec3 leanSpeed;
};

}  // namespace game
