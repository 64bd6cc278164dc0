#pragma once

#include <cstdint>

#include "engine/math/matrix.h"

namespace engine {

class Object;

/// Where an object is. Whatever is not called local is in world space.
class Transform {
public:
    explicit Transform(Object& owner) : owner(owner) {}
    Transform(const Transform&) = delete;

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return Resolved().rotation; }
    /// Approximate where a turned object lies under an unevenly scaled one.
    Vec3 Scale() const { return Resolved().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Turns about its own axes, by Euler degrees.
    void RotateLocal(const Vec3& degrees) { SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees))); }
    void LookAt(const Vec3& target) { SetRotation(LookRotation(target - Position())); }

    const Mat4& LocalToWorld() const { return Resolved().matrix; }
    Mat4 WorldToLocal() const { return Inverse(LocalToWorld()); }
    Vec3 ToWorld(const Vec3& localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
    Vec3 ToLocal(const Vec3& worldPoint) const { return TransformPoint(WorldToLocal(), worldPoint); }

    /// Differs from its last reading whenever the world pose may have changed since.
    std::uint32_t Version() const { return Resolved().version; }

private:
    friend class Object;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& Resolved() const;
    const Transform* Parent() const;
    void SetWorldPose(const WorldPose& pose);
    void Invalidate();

    Object& owner;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool isStale = true;  ///< When set, it is set on all descendants too.
};

}  // namespace engine
