/*
 * Collects Bullet shapes, each with its own offset, into one collider shape and measures them
 * together in the world. AddHull also centres a cloud of points and thins it out when it is large.
 */
#include "engine/physics/collider_shape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

namespace engine {
namespace {

constexpr float kHullMargin = 0.01f;  ///< The skin around a hull; the library's own would show as a gap.
constexpr int kMostHullPoints = 64;

}  // namespace

void ColliderShape::Add(std::shared_ptr<btCollisionShape> shape, const Vec3& center) {
    pieces.push_back({std::move(shape), center});
}

void ColliderShape::AddHull(const std::vector<Vec3>& points) {
    if (points.empty()) return;
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);

    auto hull = std::make_shared<btConvexHullShape>();
    // With no margin yet, the outline below follows the bare points and the skin is not added
    // twice.
    hull->setMargin(0);
    // Points from x 4 to 6 are stored as -1 to 1, with 5 as the piece's centre. `false` puts off
    // the bounds until recalcLocalAabb.
    for (const Vec3& point : points) hull->addPoint(ToBullet(point - bounds.Center()), false);
    // If no outline can be built, the full set of points stays.
    if (btShapeHull outline(hull.get()); hull->getNumPoints() > kMostHullPoints && outline.buildHull(0)) {
        hull = std::make_shared<btConvexHullShape>(*outline.getVertexPointer(), outline.numVertices());
    }
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    Add(hull, bounds.Center());
}

Bounds ColliderShape::WorldBounds(const btTransform& pose) const {
    Bounds bounds;
    for (const Piece& piece : pieces) {
        btVector3 min;
        btVector3 max;
        piece.shape->getAabb(pose * PoseOf(piece.center), min, max);
        bounds.Include(FromBullet(min));
        bounds.Include(FromBullet(max));
    }
    return bounds;
}

}  // namespace engine
