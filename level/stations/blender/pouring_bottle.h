#pragma once

#include "engine/scene/component.h"

namespace game {

/// On a liquid for the blender: tips the bottle as it nears the jar.
class PouringBottle : public engine::Component {
public:
    static void Describe(engine::Schema<PouringBottle>& schema);

    /// It is fully tipped within `radius`, along x, of `opening`.
    void AimAt(engine::Object& opening, float radius);

private:
    void OnLateFrame() override;

    engine::Ref<engine::Object> bottle;  ///< Stands at this object's origin, and is moved by nothing else.
    engine::Vec3 tippedPosition;
    engine::Vec3 tippedRotation;
    float tippingDistance = 1;  ///< Over which it goes from upright to tipped.

    engine::Ref<engine::Object> opening;
    float radius = 0;
    float tilt = 0;
};

}  // namespace game
