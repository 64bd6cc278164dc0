/*
 * Stores the local pose and derives the world pose from it on demand. World-space setters convert
 * through the parent and end in SetLocalPose, which marks this transform and its descendants
 * stale. Resolved rebuilds a stale world pose, bringing the ancestors up to date first.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace engine {

void Transform::SetLocalPosition(const Vec3& position) {
    SetLocalPose(position, localRotation, localScale);
}
void Transform::SetLocalRotation(const Quat& rotation) {
    SetLocalPose(localPosition, rotation, localScale);
}
void Transform::SetLocalScale(const Vec3& scale) {
    SetLocalPose(localPosition, localRotation, scale);
}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Setting the same pose again leaves the cached world pose and its version as they are.
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = Parent();
    // Under a parent turned 90 degrees, a world turn of 120 about the same axis becomes a local
    // 30.
    SetLocalRotation(parent ? glm::normalize(Inverse(parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Transform::WorldPose& Transform::Resolved() const {
    if (!isStale) return world;
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale, world.version + 1};
    if (const Transform* parent = Parent()) {
        const WorldPose& above = parent->Resolved();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
        world.scale *= above.scale;
    }
    isStale = false;
    return world;
}

const Transform* Transform::Parent() const {
    const Object* parent = owner.Parent().Get();
    return parent ? &parent->transform() : nullptr;
}

void Transform::SetWorldPose(const WorldPose& pose) {
    SetPositionAndRotation(pose.matrix[3], pose.rotation);
    const Vec3 above = Parent() ? Parent()->Scale() : Vec3(1);
    Vec3 scale = localScale;
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 6 under a parent scale of 2 gives 3. An axis flattened to 0 above
        // cannot be divided out, so it keeps its local scale.
        if (above[axis] != 0) scale[axis] = pose.scale[axis] / above[axis];
    }
    SetLocalScale(scale);
}

void Transform::Invalidate() {
    // The walk can stop here because the descendants are stale already: Resolved refreshes the
    // ancestors before it clears a child's flag.
    if (isStale) return;
    isStale = true;
    for (int i = 0; i < owner.ChildCount(); ++i) owner.Child(i).transform().Invalidate();
}

}  // namespace engine
