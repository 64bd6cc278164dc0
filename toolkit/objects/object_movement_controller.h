#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/custom_behaviour.h"
#include "engine/math/curve.h"

namespace engine {
class RigidBody2D;
}

namespace game {

class ProximityTrigger;

/// Moves a kinematic 2D body between a down and an up pose, spins it, or lets it fall.
class ObjectMovementController : public CustomBehaviour {
public:
    enum class MovementTrigger {
        Proximity,    ///< When the player comes near.
        Moving,       ///< From the start, for ever.
        CustomInput,  ///< Up while customInputPressed, else down.
    };
    /// For Proximity only: up; up and down; or on and on.
    enum class MovementPlayMode { PlayOnce, PlayLoopOnce, Loop };
    enum class MovementState { None, MoveUp, MoveUpWait, MoveDown, MoveDownWait };
    enum class PhysicsEventType { Enter, Stay, Exit };
    using ShapeFunc = std::function<std::vector<engine::Vec2>()>;

    static void Describe(engine::Schema<ObjectMovementController>& schema);

    void OnValueChanged() override { ValidateRb2d(); }
    /// Only once, until ReviveReset.
    void StartMovement();
    void ReviveReset();
    void CreateProximityTrigger();
    void SetShapeFunc(ShapeFunc function) { getShape = std::move(function); }

    bool isProximityTrigger() const { return movmentTrigger == MovementTrigger::Proximity; }
    bool isCustomInput() const { return movmentTrigger == MovementTrigger::CustomInput; }
    bool isMovingObject() const { return movmentTrigger == MovementTrigger::Moving || isCustomInput(); }
    bool enabledMovement() const { return useMovement && (isProximityTrigger() || isMovingObject()); }
    bool enabledRotation() const { return useRotation && !isCustomInput(); }
    bool enabledGravity() const { return useGravity && !isCustomInput(); }
    bool allowSeparateMoveUpDown() const { return !StopsAfter(MovementPlayMode::PlayOnce); }
    bool enableSeparateMoveUpDown() const { return separateMoveUpDown && allowSeparateMoveUpDown(); }
    bool ResetOnPlayerRevive() const { return resetOnPlayerRevive; }

    MovementTrigger movmentTrigger = MovementTrigger::Proximity;
    MovementPlayMode movementPlayMode = MovementPlayMode::PlayOnce;
    bool useGravity = false;
    bool useMovement = false;
    bool useRotation = false;
    bool separateMoveUpDown = false;  ///< Otherwise the way down takes the values of the way up.
    bool resetOnPlayerRevive = true;
    bool customInputPressed = false;

    // The up pose, from the down pose. Angles are degrees.
    engine::Vec3 moveToPosition;
    float moveToRotation = 0;

    engine::Vec2 moveTriggerPosition{0, 2};  ///< From the object.
    engine::Vec2 moveTriggerSize{1, 1};
    float moveTriggerRotation = 0;

    // Seconds. A wait comes before its move.
    float moveUpDuration = 0.5f;
    float moveDownDuration = 0.5f;
    float moveUpWait = 0;
    float moveDownWait = 0;
    engine::Curve moveUpCurve = engine::Curve::Linear();
    engine::Curve moveDownCurve = engine::Curve::Linear();

    float rotationSpeed = 180;  ///< Degrees per second.

    // For the fall.
    engine::Vec2 startVelocity;
    float startAngularVelocity = 0;
    float gravityScale = 1;

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    bool StopsAfter(MovementPlayMode mode) const { return isProximityTrigger() && movementPlayMode == mode; }
    void ValidateRb2d();
    void TakeDownPose();
    void ReleaseToGravity();
    void FollowInput();
    void FollowCycle();
    /// True once it has arrived.
    bool Travel(bool upwards, float duration, const engine::Curve& curve);
    /// 0 is down and 1 is up.
    void MoveBetweenPoses(float height);
    void Enter(MovementState state);

    engine::Ref<engine::RigidBody2D> rb2d;
    engine::Ref<ProximityTrigger> proximityTrigger;
    MovementState currentState = MovementState::None;
    float stateTime = 0;  ///< Seconds; under CustomInput, the share of the way up.
    bool movementActivated = false;
    bool hasMoved = false;
    float rotation = 0;
    float downRotation = 0;
    float upRotation = 0;
    engine::Vec3 downPosition;
    engine::Vec3 upPosition;

    // Nothing reads these.
    std::string moveUpCurveName = "Linear";
    std::string moveDownCurveName = "Linear";
    ShapeFunc getShape;
};

}  // namespace game
