/*
 * Builds the library's shapes for the box, sphere, capsule and vessel colliders. Each Build works
 * the object's scale into sizes and centers, because a shape is later placed by position and
 * rotation alone. The vessel is the one that adds several pieces, each a convex hull.
 */
#include "engine/physics/shape_colliders.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider_shape.h"

namespace engine {

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("center", &BoxCollider::center);
    schema.Field("size", &BoxCollider::size);
}

void BoxCollider::Build(ColliderShape& shape, const Vec3& scale) {
    // The library takes half sizes: a size of 2 at scale 3 gives 3.
    shape.Add(std::make_shared<btBoxShape>(ToBullet(size * scale / 2.0f)), center * scale);
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("center", &SphereCollider::center);
    schema.Field("radius", &SphereCollider::radius);
}

void SphereCollider::Build(ColliderShape& shape, const Vec3& scale) {
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 2, 1)
    // gives 1.
    shape.Add(std::make_shared<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z})), center * scale);
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("center", &CapsuleCollider::center);
    schema.Field("radius", &CapsuleCollider::radius);
    schema.Field("height", &CapsuleCollider::height);
    schema.Field("axis", &CapsuleCollider::axis);
}

void CapsuleCollider::Build(ColliderShape& shape, const Vec3& scale) {
    const int along = static_cast<int>(axis);
    const float girth = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The library wants the length between the centers of the two caps. Radius 0.5 and height 2
    // leave 1; a height below twice the radius leaves 0, which is a sphere.
    const float straight = std::max(height * scale[along] - 2 * girth, 0.0f);
    switch (axis) {
        case Axis::X: return shape.Add(std::make_shared<btCapsuleShapeX>(girth, straight), center * scale);
        case Axis::Y: return shape.Add(std::make_shared<btCapsuleShape>(girth, straight), center * scale);
        case Axis::Z: return shape.Add(std::make_shared<btCapsuleShapeZ>(girth, straight), center * scale);
    }
}

void VesselCollider::Describe(Schema<VesselCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("profile", &VesselCollider::profile);
    schema.Field("thickness", &VesselCollider::thickness);
    schema.Field("segments", &VesselCollider::segments);
}

void VesselCollider::Build(ColliderShape& shape, const Vec3& scale) {
    // A profile of fewer than two points adds no pieces.
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        const Vec2 along = Normalize(profile[ring + 1] - profile[ring]);
        // The direction turned clockwise. Along a floor (1, 0) it points down, up a wall (0, 1) it
        // points away from the axis, so the order of the profile's points decides which side gets
        // the thickness.
        const Vec2 outwards = Vec2(along.y, -along.x) * thickness;
        const Vec2 section[] = {profile[ring], profile[ring + 1], profile[ring] + outwards,
                                profile[ring + 1] + outwards};

        // A level floor is convex all the way round.
        const int segmentsPerSlab = profile[ring].x == 0 && along.y == 0 ? segments : 1;
        for (int first = 0; first < segments; first += segmentsPerSlab) {
            std::vector<Vec3> corners;
            for (int edge = first; edge <= first + segmentsPerSlab; ++edge) {
                const float angle = kTau * static_cast<float>(edge) / static_cast<float>(segments);
                for (const Vec2& point : section) {
                    corners.push_back(Vec3(point.x * std::cos(angle), point.y, point.x * std::sin(angle)) * scale);
                }
            }
            shape.AddHull(corners);
        }
    }
}

}  // namespace engine
