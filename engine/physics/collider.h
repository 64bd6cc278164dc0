#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderShape;
class RigidBody;

/// A shape that things bump into and queries find. It moves with the nearest RigidBody on or above its object; without
/// one it is immovable, and pushes others aside when its object is moved.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    Ref<RigidBody> AttachedBody() const;
    Bounds WorldBounds();

    /// At its object's present scale. Private to engine/physics/.
    const std::shared_ptr<const ColliderShape>& CurrentShape();
    /// Call it after changing a field of the shape.
    void OnFieldsChanged() override { shape = nullptr; }

    bool isTrigger = false;  ///< Reports what overlaps it, and stops nothing.
    float friction = 0.6f;
    float bounciness = 0;  ///< The share of its speed that a bouncing body keeps.

protected:
    virtual void Build(ColliderShape& shape, const Vec3& scale) = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<const ColliderShape> shape;
    Vec3 shapeScale;
};

}  // namespace engine
