#pragma once

// Private to engine/physics/.

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/transform.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform PoseOf(const Vec3& position, const Quat& rotation = {}) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline btTransform PoseOf(const Transform& transform) {
    return PoseOf(transform.Position(), transform.Rotation());
}

/// A collider's shape with its scale worked in, so that a position and a rotation are enough to place it.
class ColliderShape {
public:
    struct Piece {
        std::shared_ptr<btCollisionShape> shape;
        Vec3 center;
    };

    void Add(std::shared_ptr<btCollisionShape> shape, const Vec3& center);
    /// The convex hull of the points.
    void AddHull(const std::vector<Vec3>& points);

    const std::vector<Piece>& Pieces() const { return pieces; }
    Bounds WorldBounds(const btTransform& pose) const;

private:
    std::vector<Piece> pieces;
};

/// A piece put somewhere, as the library's queries take it.
class PlacedPiece : public btCollisionObject {
public:
    PlacedPiece(const ColliderShape::Piece& piece, const btTransform& pose) {
        setCollisionShape(piece.shape.get());
        setWorldTransform(pose * PoseOf(piece.center));
    }
};

}  // namespace engine
