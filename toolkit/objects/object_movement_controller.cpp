/*
 * Drives a body from OnPhysicsStep through a cycle of moves and waits, or by an input flag, or
 * hands it over to gravity. Creation records the down pose, then either starts at once or lays out
 * a proximity area whose event calls StartMovement. That sets hasMoved, which turns down further
 * starts until ReviveReset, and, unless the body is to fall, movementActivated, without which a
 * physics step does nothing.
 */
#include "toolkit/objects/object_movement_controller.h"

#include "engine/assets/describe.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics2d/shape_colliders_2d.h"
#include "engine/scene/time.h"
#include "toolkit/objects/proximity_trigger.h"

namespace game {
namespace {

constexpr float kStep = engine::time::kPhysicsStepTime;
constexpr float kShortestWait = 0.0001f;

}  // namespace

void ObjectMovementController::Describe(engine::Schema<ObjectMovementController>& schema) {
    using Self = ObjectMovementController;
    schema.Field("movmentTrigger", &Self::movmentTrigger);
    schema.Field("movementPlayMode", &Self::movementPlayMode);
    schema.Field("useGravity", &Self::useGravity);
    schema.Field("useMovement", &Self::useMovement);
    schema.Field("useRotation", &Self::useRotation);
    schema.Field("separateMoveUpDown", &Self::separateMoveUpDown);
    schema.Field("resetOnPlayerRevive", &Self::resetOnPlayerRevive);
    schema.Field("customInputPressed", &Self::customInputPressed);
    schema.Field("moveToPosition", &Self::moveToPosition);
    schema.Field("moveToRotation", &Self::moveToRotation);
    schema.Field("moveTriggerPosition", &Self::moveTriggerPosition);
    schema.Field("moveTriggerSize", &Self::moveTriggerSize);
    schema.Field("moveTriggerRotation", &Self::moveTriggerRotation);
    schema.Field("moveUpDuration", &Self::moveUpDuration);
    schema.Field("moveDownDuration", &Self::moveDownDuration);
    schema.Field("moveUpWait", &Self::moveUpWait);
    schema.Field("moveDownWait", &Self::moveDownWait);
    schema.Field("moveUpCurve", &Self::moveUpCurve);
    schema.Field("moveDownCurve", &Self::moveDownCurve);
    schema.Field("moveUpCurveName", &Self::moveUpCurveName);
    schema.Field("moveDownCurveName", &Self::moveDownCurveName);
    schema.Field("rotationSpeed", &Self::rotationSpeed);
    schema.Field("startVelocity", &Self::startVelocity);
    schema.Field("startAngularVelocity", &Self::startAngularVelocity);
    schema.Field("gravityScale", &Self::gravityScale);
}

void ObjectMovementController::OnCreated() {
    // The body comes first: making it kinematic afterwards would undo a fall that begins at once.
    ValidateRb2d();
    TakeDownPose();
    isMovingObject() ? StartMovement() : CreateProximityTrigger();
}

void ObjectMovementController::ValidateRb2d() {
    rb2d = object().GetOrAddComponent<engine::RigidBody2D>();
    rb2d->isKinematic = true;
    rb2d->isInterpolated = true;
}

void ObjectMovementController::TakeDownPose() {
    downPosition = transform().Position();
    downRotation = engine::ToEuler(transform().Rotation()).z;
}

void ObjectMovementController::CreateProximityTrigger() {
    // The area hangs from the object's parent, not from the object, so that it stays put while the
    // object moves.
    engine::Object& area = engine::Object::Create("ProximityTrigger", object().Parent());
    area.SetLayer(engine::layers::Index("Trigger"));
    area.transform().SetPositionAndRotation(transform().Position() + engine::Vec3(moveTriggerPosition, 0),
                                            engine::AngleAxis(moveTriggerRotation, engine::kForward));
    engine::BoxCollider2D& box = *area.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = moveTriggerSize;
    proximityTrigger = area.AddComponent<ProximityTrigger>();
    proximityTrigger->OnTrigger.Subscribe(this, &ObjectMovementController::StartMovement);
}

void ObjectMovementController::StartMovement() {
    // With nothing enabled this returns before hasMoved is set, so a later call can still start
    // it.
    if (hasMoved || movementActivated || !(enabledMovement() || enabledRotation() || enabledGravity())) return;
    hasMoved = true;
    // Taken again, since the object may have been moved between its creation and this start.
    TakeDownPose();
    // Gravity wins over the other two: movementActivated stays false, so OnPhysicsStep leaves the
    // falling body alone.
    if (enabledGravity()) return ReleaseToGravity();

    movementActivated = true;
    rotation = downRotation;
    upPosition = downPosition + moveToPosition;
    upRotation = downRotation + moveToRotation;
    Enter(MovementState::MoveUp);
}

void ObjectMovementController::ReleaseToGravity() {
    object().SetLayer(engine::layers::Index("Dynamic"));
    rb2d->isKinematic = false;
    rb2d->useAutoMass = true;
    rb2d->velocity = startVelocity;
    rb2d->angularVelocity = startAngularVelocity;
    rb2d->gravityScale = gravityScale;
}

void ObjectMovementController::ReviveReset() {
    if (!resetOnPlayerRevive || !rb2d) return;
    // Both flags are cleared first, or the StartMovement below would return at once.
    hasMoved = movementActivated = false;
    transform().SetPosition(downPosition);
    rb2d->SetPose(downPosition, downRotation);
    rb2d->Halt();
    Enter(MovementState::MoveUp);
    // The area switched its object off when it fired, and has to be on to fire again.
    if (proximityTrigger) proximityTrigger->object().SetActive(true);
    if (isMovingObject()) StartMovement();
}

void ObjectMovementController::OnPhysicsStep() {
    if (!movementActivated) return;
    if (useMovement) isCustomInput() ? FollowInput() : FollowCycle();
    if (enabledRotation()) {
        // The spin adds up from downRotation while movementActivated holds, so it ends when the
        // play mode stops the cycle.
        rotation += kStep * rotationSpeed;
        rb2d->TurnTo(rotation);
    }
}

void ObjectMovementController::FollowInput() {
    // Here stateTime is a share from 0 to 1. With a moveUpDuration of 0.5, a press of 0.25 seconds
    // brings it to 0.5; with a moveDownDuration of 1 the way back then takes 0.5 seconds. The
    // clamp keeps a long press from delaying the return.
    stateTime = engine::Clamp01(stateTime + (customInputPressed ? kStep / moveUpDuration : -kStep / moveDownDuration));
    MoveBetweenPoses(moveUpCurve.Evaluate(stateTime));
}

void ObjectMovementController::FollowCycle() {
    stateTime += kStep;
    const bool separate = enableSeparateMoveUpDown();
    // One state is handled in a step, so even a wait of zero lasts until the next step.
    const auto hasWaited = [this](float wait) { return wait < kShortestWait || stateTime > wait; };
    switch (currentState) {
        case MovementState::None: break;
        case MovementState::MoveUp:
            if (!Travel(true, moveUpDuration, moveUpCurve)) break;
            Enter(MovementState::MoveDownWait);
            // StopsAfter holds only for Proximity, so a Moving body keeps cycling whatever its
            // play mode.
            movementActivated = !StopsAfter(MovementPlayMode::PlayOnce);
            break;
        case MovementState::MoveDownWait:
            if (hasWaited(separate ? moveDownWait : moveUpWait)) Enter(MovementState::MoveDown);
            break;
        case MovementState::MoveDown:
            if (!Travel(false, separate ? moveDownDuration : moveUpDuration, separate ? moveDownCurve : moveUpCurve))
                break;
            Enter(MovementState::MoveUpWait);
            movementActivated = !StopsAfter(MovementPlayMode::PlayLoopOnce);
            break;
        case MovementState::MoveUpWait:
            if (hasWaited(moveUpWait)) Enter(MovementState::MoveUp);
            break;
    }
}

bool ObjectMovementController::Travel(bool upwards, float duration, const engine::Curve& curve) {
    // A step has already been added to stateTime, so a duration of zero arrives at once and is
    // never divided by. On arrival the share is 1 without asking the curve, which targets the pose
    // exactly. Going down mirrors it: a share of 0.25 gives a height of 0.75.
    const bool hasArrived = stateTime > duration;
    const float share = hasArrived ? 1 : curve.Evaluate(stateTime / duration);
    MoveBetweenPoses(upwards ? share : 1 - share);
    return hasArrived;
}

void ObjectMovementController::MoveBetweenPoses(float height) {
    rb2d->MoveTo(engine::Lerp(downPosition, upPosition, height));
    // A spin has its own TurnTo in OnPhysicsStep. Otherwise the angles blend as plain numbers:
    // from 30 with a moveToRotation of 360, half way is 210.
    if (!enabledRotation()) rb2d->TurnTo(engine::Lerp(downRotation, upRotation, height));
}

void ObjectMovementController::Enter(MovementState state) {
    currentState = state;
    stateTime = 0;
}

}  // namespace game
