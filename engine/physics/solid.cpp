/*
 * Keeps a Bullet rigid body in step with the scene. The constructor builds the shape and adds the
 * body to the world; BeforeStep then carries component values in, AfterStep carries results out,
 * and ShowBetweenSteps blends the last two poses for display. The poses kept here belong to the
 * anchor transform while Bullet works from the centre of mass, so centerOfMass is applied on the
 * way in and undone on the way out.
 */
#include "engine/physics/solid.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kSleepSpeed = 0.05f;
constexpr float kSweptShare = 0.8f;  ///< Of its thinnest radius: the sphere that keeps a fast body out of walls.

/// The library takes the share of speed lost in a second.
float Damping(float drag) {
    // Bullet scales speed by (1 - damping)^dt, so this leaves exp(-drag * dt) of it. A drag of 0
    // gives 0, a drag of 1 about 0.63.
    return 1 - std::exp(-drag);
}

}  // namespace

Solid::Solid(btDynamicsWorld& world, Def definition) : world(world), def(std::move(definition)) {
    previous = current = shown = {Anchor().Position(), Anchor().Rotation()};

    // BuildShape must run before CenterOfMassAt, since it fills in centerOfMass and
    // pieceColliders. The inertia given here stays for a body with no pieces or a concave shape.
    btRigidBody::btRigidBodyConstructionInfo info(def.mass, nullptr, BuildShape(), btVector3(1, 1, 1) * def.mass);
    info.m_startWorldTransform = CenterOfMassAt(current);
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = kSleepSpeed;
    if (!pieceColliders.empty()) {
        // The library multiplies the two sides' values.
        info.m_friction = std::sqrt(pieceColliders.front()->friction);
        // With 1 on the immovable side the product is the body's own value: 0.5 * 1 = 0.5.
        info.m_restitution = def.body ? pieceColliders.front()->bounciness : 1;
        if (def.body && !info.m_collisionShape->isConcave())
            info.m_collisionShape->calculateLocalInertia(def.mass, info.m_localInertia);
    }

    native = std::make_unique<btRigidBody>(info);
    native->setUserPointer(this);
    // Must be set before addRigidBody, which would otherwise give the body the world's gravity;
    // ApplySettings sets it per body.
    native->setFlags(native->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (!def.body) {
        native->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    } else if (info.m_collisionShape->isConvex()) {
        // Half the thinnest side: a 2 x 1 x 4 box gives 0.5, so sweeping starts once a step moves
        // it further than 0.5, with a sphere of radius 0.4.
        const Vec3 size = def.members.front().shape->WorldBounds(PoseOf(Vec3())).Size();
        const float radius = std::min({size.x, size.y, size.z}) / 2;
        native->setCcdMotionThreshold(radius);
        native->setCcdSweptSphereRadius(radius * kSweptShare);
    }
    // Every solid gets the same group and a full mask, so the library's default groups leave out
    // no pair, not even two kinematic ones.
    world.addRigidBody(native.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

Solid::~Solid() {
    // The world holds a plain pointer, so the body has to leave it before native is destroyed.
    world.removeRigidBody(native.get());
}

Ref<Collider> Solid::ColliderOfPiece(int piece) const {
    // A number outside the list, such as -1, falls back to the first piece; there must be at least
    // one.
    return pieceColliders[piece >= 0 && piece < std::ssize(pieceColliders) ? piece : 0];
}

Transform& Solid::Anchor() const {
    return def.body ? def.body->transform() : def.members.front().collider->transform();
}

btCollisionShape* Solid::BuildShape() {
    std::vector<std::pair<btCollisionShape*, btTransform>> pieces;
    const btTransform toAnchor = PoseOf(Anchor()).inverse();
    for (const Member& member : def.members) {
        for (const ColliderShape::Piece& piece : member.shape->Pieces()) {
            pieces.emplace_back(piece.shape.get(),
                                toAnchor * PoseOf(member.collider->transform()) * PoseOf(piece.center));
            pieceColliders.push_back(member.collider);
        }
    }
    // The plain mean of the piece origins, not weighted by size: pieces at x = 0 and x = 2 give 1.
    for (const auto& [shape, pose] : pieces)
        centerOfMass += FromBullet(pose.getOrigin()) / static_cast<float>(pieces.size());

    // Only a lone shape gets continuous collision.
    if (pieces.size() == 1 && &pieceColliders.front()->transform() == &Anchor()) return pieces.front().first;
    // Bullet takes a shape's origin as its centre of mass, so the pieces shift back by it: x = 0
    // and 2 become -1 and 1.
    for (const auto& [shape, pose] : pieces) compound.addChildShape(PoseOf(-centerOfMass) * pose, shape);
    return &compound;
}

btTransform Solid::CenterOfMassAt(const Pose& pose) const {
    return PoseOf(pose.position, pose.rotation) * PoseOf(centerOfMass);
}

void Solid::BeforeStep(const Vec3& gravity) {
    if (!def.body) return FollowTransform();
    AdoptOutsideMove();
    ApplySettings(gravity);
}

// While it is awake, the library works out its speed from its move, and wakes what it touches.
void Solid::FollowTransform() {
    const Pose now{Anchor().Position(), Anchor().Rotation()};
    const bool hasMoved = now.position != current.position || now.rotation != current.rotation;
    current = now;
    native->setWorldTransform(CenterOfMassAt(now));
    native->setLinearVelocity({0, 0, 0});
    native->setAngularVelocity({0, 0, 0});
    // Forced, because setActivationState cannot leave DISABLE_DEACTIVATION. The zero speeds above
    // matter for a solid that has stopped: asleep, it gets no new speed worked out and would keep
    // its last one.
    native->forceActivationState(hasMoved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// As a shift, since what is shown may lag the simulation.
void Solid::AdoptOutsideMove() {
    const Pose now{Anchor().Position(), Anchor().Rotation()};
    if (now.position == shown.position && now.rotation == shown.rotation) return;
    const Quat turn = now.rotation * Inverse(shown.rotation);
    // Both poses shift, so blending does not sweep across the jump. With current at x = 10, shown
    // at 9.5 and the transform put at 20, current becomes 20.5.
    for (Pose* pose : {&previous, &current}) {
        *pose = {pose->position + now.position - shown.position, glm::normalize(turn * pose->rotation)};
    }
    shown = now;
    native->setCenterOfMassTransform(CenterOfMassAt(current));
    Wake();
}

void Solid::ApplySettings(const Vec3& gravity) {
    const RigidBody& body = *def.body;
    const Vec3 movable = Vec3(1) - body.freezePosition;
    const Vec3 turnable = Vec3(1) - body.freezeRotation;
    const Vec3 pull = body.useGravity ? gravity : Vec3();
    // AfterStep copied these speeds out, so a difference means that other code changed them. The
    // test must come before the setters below, and a sleeping body would not act on the new values
    // unless woken.
    if (body.velocity != FromBullet(native->getLinearVelocity()) ||
        body.angularVelocity != FromBullet(native->getAngularVelocity()) || pull != FromBullet(native->getGravity())) {
        Wake();
    }
    native->setLinearFactor(ToBullet(movable));
    native->setAngularFactor(ToBullet(turnable));
    // The factors only scale later pushes; speed already held along a frozen axis has to be
    // removed here.
    native->setLinearVelocity(ToBullet(body.velocity * movable));
    native->setAngularVelocity(ToBullet(body.angularVelocity * turnable));
    native->setDamping(Damping(body.drag), Damping(body.angularDrag));
    native->setGravity(ToBullet(pull));
}

void Solid::AfterStep() {
    if (!def.body) return;
    def.body->velocity = FromBullet(native->getLinearVelocity());
    def.body->angularVelocity = FromBullet(native->getAngularVelocity());
    const btTransform pose = native->getCenterOfMassTransform() * PoseOf(-centerOfMass);
    previous = std::exchange(current, {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())});
    Show(current);
}

void Solid::ShowBetweenSteps(float blend) {
    // The component may have changed since the last step built this solid, so its flags are read
    // afresh.
    if (!def.body || !def.body->isInterpolated || def.body->isKinematic || !def.body->IsActiveAndEnabled()) return;
    AdoptOutsideMove();
    Show({Lerp(previous.position, current.position, blend), Lerp(previous.rotation, current.rotation, blend)});
}

void Solid::Show(const Pose& pose) {
    Anchor().SetPositionAndRotation(pose.position, pose.rotation);
    // Read back rather than copied from pose, because AdoptOutsideMove compares exactly with what
    // the transform returns.
    shown = {Anchor().Position(), Anchor().Rotation()};
}

void Solid::Wake() {
    native->activate();
}

}  // namespace engine
