#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace game {

/// Keeps whatever is loose near its object from flying up, and bends its fall towards that object's axis, so that
/// nothing misses a jar.
class JarGuide : public engine::Component {
public:
    static void Describe(engine::Schema<JarGuide>& schema);

private:
    void OnPhysicsStep() override;

    engine::LayerMask layers;
    engine::Vec3 halfSize{1};  ///< Of the box, round its object, in which it acts; in world units, as is the radius.
    float freeRadius = 0.5f;   ///< What is this near the axis falls straight.
};

}  // namespace game
