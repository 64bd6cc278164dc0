#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Moves its object in the xy plane and turns it about z. Angles are degrees, counter-clockwise. Code may still put
/// the object anywhere through its transform.
class RigidBody2D : public Component {
public:
    static void Describe(Schema<RigidBody2D>& schema);

    /// Where the simulation has it; an interpolated object lags behind.
    Vec2 Position() const;
    float Angle() const;
    /// Jumps there, and forgets any move that was asked for.
    void SetPose(const Vec2& position, float angle);

    /// These arrive in the next physics step, pushing aside what is in the way.
    void MoveTo(const Vec2& position) { wantedPosition = position; }
    void TurnTo(float angle) { wantedAngle = angle; }

    /// Kinematic, and at rest.
    void Halt();

    Vec2 velocity;
    float angularVelocity = 0;  ///< Degrees per second.

    float mass = 1;
    bool useAutoMass = false;  ///< From its colliders' areas and densities instead.
    float gravityScale = 1;
    bool isKinematic = false;     ///< Deaf to gravity and collisions; it pushes other bodies.
    bool isInterpolated = false;  ///< Shown between its last two steps, which is smooth but a step late.
    bool freezeRotation = false;

private:
    friend class Solid2D;

    struct Pose {
        Vec2 position;
        float angle = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void AdoptOutsideMove();
    void Show(const Pose& pose);

    std::optional<Vec2> wantedPosition;
    std::optional<float> wantedAngle;
    Pose previous;  ///< At the last two steps.
    Pose current;
    // As the transform was left, by which a move made by someone else shows.
    std::optional<Vec2> shownPosition;
    std::optional<Quat> shownRotation;
};

}  // namespace engine
