/*
 * Answers ray, sphere and box queries by going through the simulation's list of enabled colliders
 * and testing each piece of their shapes. A cast first drops colliders by layer, then cuts the ray
 * down to the stretch near each one's bounds, and keeps the nearest hit. The pieces are placed
 * from the colliders' transforms at the time of the call, so queries do not wait for a physics
 * step. Gravity is kept in the simulation, which these functions reach as a service.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/base/service.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"

namespace engine::physics {
namespace {

// Distances along a ray, from its origin.
struct Span {
    float from;
    float to;
};

/// The stretch of a ray near a box. Casting only that is quicker, and far more exact, than casting all of it.
std::optional<Span> SpanNear(const Ray& ray, float maxDistance, const Bounds& bounds, float radius) {
    // Lets the cast start a little before the box. A surface flush with the box would otherwise be
    // hit at fraction 0, which CastSphere takes for a start inside.
    constexpr float kRunUp = 0.1f;
    if (bounds.IsEmpty()) return std::nullopt;
    Span span{0, maxDistance};
    // Each axis narrows the span to where the ray is between the box's two planes. From the origin
    // along x, a box from 5 to 6 and radius 0 leave 4.9 to 6.1.
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the slab gives infinities, which compare as they should.
        const float a = (bounds.min[axis] - radius - kRunUp - ray.origin[axis]) / ray.direction[axis];
        const float b = (bounds.max[axis] + radius + kRunUp - ray.origin[axis]) / ray.direction[axis];
        span = {std::max(span.from, std::min(a, b)), std::min(span.to, std::max(a, b))};
    }
    // A ray that passes the box by ends up with from beyond to.
    return span.from < span.to ? std::optional(span) : std::nullopt;
}

struct NearestAlongRay : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Convex shapes give no triangle, hence -1. The library reports only hits at least as near
        // as the last one, so the final call leaves the nearest triangle here.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int triangle = -1;
};

std::optional<RayHit> CastRay(const Vec3& from, const Vec3& to, Collider& collider, PlacedPiece& piece) {
    NearestAlongRay nearest(ToBullet(from), ToBullet(to));
    nearest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(PoseOf(from), PoseOf(to), &piece, piece.getCollisionShape(),
                                    piece.getWorldTransform(), nearest);
    if (!nearest.hasHit()) return std::nullopt;

    RayHit hit{collider, FromBullet(nearest.m_hitPointWorld), Normalize(FromBullet(nearest.m_hitNormalWorld)),
               nearest.m_closestHitFraction * Distance(from, to)};
    // Only a shape made of triangles has a triangle index, so a convex mesh collider keeps the
    // default coordinate.
    if (const auto* mesh = dynamic_cast<MeshCollider*>(&collider); mesh && nearest.triangle >= 0) {
        hit.textureCoordinate = mesh->TextureCoordinate(nearest.triangle, hit.point);
    }
    return hit;
}

std::optional<RayHit> CastSphere(const Vec3& from, const Vec3& to, float radius, Collider& collider,
                                 PlacedPiece& piece) {
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback nearest(ToBullet(from), ToBullet(to));
    btCollisionWorld::objectQuerySingle(&sphere, PoseOf(from), PoseOf(to), &piece, piece.getCollisionShape(),
                                        piece.getWorldTransform(), nearest, 0);
    // Fraction 0 means that the sphere already touches the piece where it starts, which counts as
    // a miss.
    if (!nearest.hasHit() || nearest.m_closestHitFraction <= 0) return std::nullopt;
    return RayHit{collider, FromBullet(nearest.m_hitPointWorld), Normalize(FromBullet(nearest.m_hitNormalWorld)),
                  nearest.m_closestHitFraction * Distance(from, to)};
}

}  // namespace

Vec3 Gravity() {
    return Service<Simulation>().gravity;
}
void SetGravity(const Vec3& gravity) {
    Service<Simulation>().gravity = gravity;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // Radius 0 makes SphereCast choose CastRay, so both queries share one search.
    return SphereCast(ray, 0, maxDistance, layers);
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (Collider* collider : Service<Simulation>().colliders) {
        if (!layers.Contains(collider->object().Layer())) continue;
        const std::optional<Span> span = SpanNear(ray, maxDistance, collider->WorldBounds(), radius);
        if (!span) continue;

        const Vec3 from = ray.At(span->from);
        const Vec3 to = ray.At(span->to);
        for (const ColliderShape::Piece& piece : collider->CurrentShape()->Pieces()) {
            PlacedPiece placed(piece, PoseOf(collider->transform()));
            auto hit =
                radius > 0 ? CastSphere(from, to, radius, *collider, placed) : CastRay(from, to, *collider, placed);
            // The span was cut before this collider's first piece was tested, so a later piece can
            // still be hit beyond a nearer one. On a tie the earlier hit stays.
            if (!hit || span->from + hit->distance >= maxDistance) continue;
            // The hit was measured from the start of the span: 0.1 into a span that starts at 4.9
            // is 5 along the ray, given a direction of length 1. Lowering maxDistance to that lets
            // SpanNear rule out colliders that lie farther away.
            maxDistance = hit->distance += span->from;
            nearest = hit;
        }
    }
    return nearest;
}

std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfSize, const Quat& rotation,
                                      LayerMask layers) {
    // The box becomes a collider shape of one piece, so that it takes the same overlap test as
    // triggers do.
    ColliderShape box;
    box.Add(std::make_shared<btBoxShape>(ToBullet(halfSize)), {});

    Simulation& simulation = Service<Simulation>();
    std::vector<Ref<Collider>> found;
    for (Collider* collider : simulation.colliders) {
        if (layers.Contains(collider->object().Layer()) &&
            simulation.Overlaps(box, PoseOf(center, rotation), *collider)) {
            found.emplace_back(collider);
        }
    }
    return found;
}

}  // namespace engine::physics
