#pragma once

// Private to engine/physics2d/.

#include <box2d/box2d.h>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"

namespace engine {

inline b2Vec2 ToBox2D(const Vec2& v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2D(const b2Vec2& v) {
    return {v.x, v.y};
}

/// One body of the library: a RigidBody2D with all its colliders, or one collider that follows its transform. It holds
/// no state that its components lack, so it is simply made anew when they change.
class Solid2D {
public:
    struct Member {
        /// The collider as it is now, seen from `anchor`, which is its object or one above.
        static Member Of(Collider2D& collider, const Object& anchor);
        bool operator==(const Member&) const = default;

        Ref<Collider2D> collider;
        Outline2D outline;
        int layer;
        bool isTrigger;
        float friction;
        float bounciness;
        float density;
    };

    struct Def {
        static Def Of(RigidBody2D& body);
        bool operator==(const Def&) const = default;

        Ref<RigidBody2D> body;
        b2BodyType type = b2_staticBody;
        bool freezeRotation = false;
        std::optional<float> mass;  ///< Without one, the colliders' densities decide.
        std::vector<Member> members;
    };

    Solid2D(b2World& world, Def def);
    Solid2D(const Solid2D&) = delete;
    ~Solid2D() { world.DestroyBody(native); }

    static const Member& MemberOf(b2Fixture& fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the 2D physics holds the member's address as a number.
        return *reinterpret_cast<const Member*>(fixture.GetUserData().pointer);
    }

    const Def& Definition() const { return def; }
    b2Body& Native() const { return *native; }

    void BeforeStep();
    void AfterStep();
    void ShowBetweenSteps(float blend);

private:
    void AddFixtures(const Member& member);
    void ScaleMassTo(float mass);
    void PlaceAt(const Vec2& position, float degrees);

    b2World& world;
    Def def;
    b2Body* native;
    std::optional<RigidBody2D::Pose> placed;
};

}  // namespace engine
