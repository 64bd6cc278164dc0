#pragma once

#include <vector>

#include "engine/physics/collider.h"

// Sizes are in the object's own space.
namespace engine {

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 center;
    Vec3 size{1};

private:
    void Build(ColliderShape& shape, const Vec3& scale) override;
};

class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    Vec3 center;
    float radius = 0.5f;

private:
    void Build(ColliderShape& shape, const Vec3& scale) override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Schema<CapsuleCollider>& schema);

    Vec3 center;
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Axis axis = Axis::Y;

private:
    void Build(ColliderShape& shape, const Vec3& scale) override;
};

/// A hollow, round vessel about the y axis, built of thick convex slabs, which small pieces do not slip through as
/// they do through a mesh.
class VesselCollider : public Collider {
public:
    static void Describe(Schema<VesselCollider>& schema);

    std::vector<Vec2> profile;  ///< The inside, as (radius, y), from the middle of the floor to the rim.
    float thickness = 0.4f;
    int segments = 12;

private:
    void Build(ColliderShape& shape, const Vec3& scale) override;
};

}  // namespace engine
