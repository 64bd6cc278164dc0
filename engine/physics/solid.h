#pragma once

// Private to engine/physics/.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// One body of the library: a moving RigidBody with all its colliders, or one collider that follows its transform.
/// It holds no state that its components lack, so it is simply made anew when they change.
class Solid {
public:
    struct Member {
        Ref<Collider> collider;
        std::shared_ptr<const ColliderShape> shape;
        int layer;

        bool operator==(const Member&) const = default;
    };

    struct Def {
        Ref<RigidBody> body;  ///< Empty unless the simulation moves it.
        float mass = 0;
        std::vector<Member> members;

        bool operator==(const Def&) const = default;
    };

    Solid(btDynamicsWorld& world, Def def);
    Solid(const Solid&) = delete;
    ~Solid();

    static const Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }

    const Def& Definition() const { return def; }
    /// The collider that a contact's piece number belongs to.
    Ref<Collider> ColliderOfPiece(int piece) const;

    void BeforeStep(const Vec3& gravity);
    void AfterStep();
    void ShowBetweenSteps(float blend);
    void Wake();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Transform& Anchor() const;
    btCollisionShape* BuildShape();
    btTransform CenterOfMassAt(const Pose& pose) const;
    void FollowTransform();
    void AdoptOutsideMove();
    void ApplySettings(const Vec3& gravity);
    void Show(const Pose& pose);

    btDynamicsWorld& world;
    Def def;
    btCompoundShape compound;
    std::vector<Ref<Collider>> pieceColliders;
    Vec3 centerOfMass;  ///< From the anchor, along its axes.
    std::unique_ptr<btRigidBody> native;

    Pose previous;  ///< At the last two steps.
    Pose current;
    Pose shown;  ///< As the transform was left, by which a move made by someone else shows.
};

}  // namespace engine
