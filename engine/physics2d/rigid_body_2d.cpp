/*
 * Tracks where the simulation has a body apart from where its object is shown. Show records the
 * transform as it left it; as long as the transform still reads the same, Position and Angle
 * answer with the simulated pose, and otherwise with the transform's own.
 */
#include "engine/physics2d/rigid_body_2d.h"

#include "engine/assets/describe.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine {

void RigidBody2D::Describe(Schema<RigidBody2D>& schema) {
    schema.Field("mass", &RigidBody2D::mass);
    schema.Field("useAutoMass", &RigidBody2D::useAutoMass);
    schema.Field("gravityScale", &RigidBody2D::gravityScale);
    schema.Field("isKinematic", &RigidBody2D::isKinematic);
    schema.Field("isInterpolated", &RigidBody2D::isInterpolated);
    schema.Field("freezeRotation", &RigidBody2D::freezeRotation);
}

Vec2 RigidBody2D::Position() const {
    const Vec2 seen = transform().Position();
    // With current at 10 and shown at 9.5 this gives 10; once other code puts the object at 20 it
    // gives 20. Before the first Show, shownPosition is empty and matches nothing.
    return seen == shownPosition ? current.position : seen;
}

float RigidBody2D::Angle() const {
    const Quat seen = transform().Rotation();
    return seen == shownRotation ? current.angle : ToEuler(seen).z;
}

void RigidBody2D::SetPose(const Vec2& position, float angle) {
    wantedPosition.reset();
    wantedAngle.reset();
    // Setting both keeps interpolation from sweeping across the jump.
    previous = current = {position, angle};
    Show(current);
}

void RigidBody2D::Halt() {
    isKinematic = true;
    velocity = {};
    angularVelocity = 0;
}

void RigidBody2D::OnEnabled() {
    Service<Simulation2D>().bodies.push_back(this);
}
void RigidBody2D::OnDisabled() {
    std::erase(Service<Simulation2D>().bodies, this);
}

void RigidBody2D::AdoptOutsideMove() {
    // Position and angle are taken over separately, so a plain move leaves the simulated angle
    // alone.
    if (const Vec2 position = Position(); position != current.position) previous.position = current.position = position;
    if (const float angle = Angle(); angle != current.angle) previous.angle = current.angle = angle;
}

void RigidBody2D::Show(const Pose& pose) {
    // Depth is kept, as the simulation knows only x and y.
    transform().SetPositionAndRotation({pose.position, transform().Position().z}, AngleAxis(pose.angle, kForward));
    shownPosition = transform().Position();
    shownRotation = transform().Rotation();
}

}  // namespace engine
