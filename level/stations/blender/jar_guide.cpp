#include "level/stations/blender/jar_guide.h"

#include "engine/assets/describe.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kFastestRise = 6;
constexpr float kFallingSpeed = 0.6f;
constexpr float kPull = 9;     ///< Speed towards the axis for each unit that a body is too far from it.
constexpr float kGrip = 0.4f;  ///< The share of the way to that speed in a step.

}  // namespace

void JarGuide::Describe(engine::Schema<JarGuide>& schema) {
    schema.Field("layers", &JarGuide::layers);
    schema.Field("halfSize", &JarGuide::halfSize);
    schema.Field("freeRadius", &JarGuide::freeRadius);
}

void JarGuide::OnPhysicsStep() {
    const Vec3 level(1, 0, 1);
    for (const auto& collider : engine::physics::OverlapBox(transform().Position(), halfSize, {}, layers)) {
        const engine::Ref<engine::RigidBody> body = collider->AttachedBody();
        if (!body || body->isKinematic) continue;
        body->velocity.y = std::min(body->velocity.y, kFastestRise);
        if (body->velocity.y > -kFallingSpeed) continue;

        const Vec3 toAxis = (transform().Position() - collider->WorldBounds().Center()) * level;
        const Vec3 wanted = engine::Normalize(toAxis) * (kPull * std::max(engine::Length(toAxis) - freeRadius, 0.0f));
        body->velocity += (wanted - body->velocity * level) * kGrip;
    }
}

}  // namespace game
