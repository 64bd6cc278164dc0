/*
 * Keeps one Box2D body in step with a RigidBody2D, or with the transform of a lone collider.
 * Member::Of and Def::Of copy the components' settings, from which the constructor makes the body,
 * its fixtures and its mass. BeforeStep hands pose and velocities to the library; AfterStep brings
 * the results back as `previous` and `current`, between which ShowBetweenSteps blends. `placed` is
 * the pose the library last had, so that PlaceAt acts only on a change.
 */
#include "engine/physics2d/solid_2d.h"

#include <utility>

#include "engine/physics2d/convex_pieces.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kLightest = 1e-4f;

/// From local poses alone, so that it stays exactly the same while the anchor moves.
Mat4 ToAnchor(const Object& object, const Object& anchor) {
    const Transform& own = object.transform();
    if (&object == &anchor) return Compose({}, {}, own.Scale());
    // Climbs parent by parent and stops only at `anchor`, which must therefore be the object
    // itself or one above it.
    return ToAnchor(*object.Parent(), anchor) * Compose(own.LocalPosition(), own.LocalRotation(), own.LocalScale());
}

}  // namespace

Solid2D::Member Solid2D::Member::Of(Collider2D& collider, const Object& anchor) {
    const Mat4 toAnchor = ToAnchor(collider.object(), anchor);
    Outline2D outline = collider.LocalOutline();
    for (Vec2& point : outline.points) point = TransformPoint(toAnchor, Vec3(point + collider.offset, 0));
    // A circle stays a circle under uneven scale and takes the larger one: radius 0.5 under a
    // scale of (2, 3) becomes 1.5.
    outline.radius *= std::max(Length(Vec2(toAnchor[0])), Length(Vec2(toAnchor[1])));
    return {.collider = collider,
            .outline = std::move(outline),
            .layer = collider.object().Layer(),
            .isTrigger = collider.isTrigger,
            .friction = collider.friction,
            .bounciness = collider.bounciness,
            .density = collider.density};
}

Solid2D::Def Solid2D::Def::Of(RigidBody2D& body) {
    Def def{body, body.isKinematic ? b2_kinematicBody : b2_dynamicBody, body.freezeRotation};
    if (!body.useAutoMass) def.mass = std::max(body.mass, kLightest);
    return def;
}

Solid2D::Solid2D(b2World& world, Def definition) : world(world), def(std::move(definition)) {
    b2BodyDef bodyDef;
    bodyDef.type = def.type;
    bodyDef.fixedRotation = def.freezeRotation;
    native = world.CreateBody(&bodyDef);
    // Fixtures keep the addresses of these members, so the list in `def` must not change while the
    // body lives. The mass is set after them, because adding a fixture with density makes the
    // library work it out anew.
    for (const Member& member : def.members) AddFixtures(member);
    // The library lets nothing without mass fall.
    if (def.mass || native->GetMass() == 0) ScaleMassTo(def.mass.value_or(1));
}

void Solid2D::AddFixtures(const Member& member) {
    b2FixtureDef fixture;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&member);
    fixture.isSensor = member.isTrigger;
    fixture.friction = member.friction;
    fixture.restitution = member.bounciness;
    // A trigger adds no mass; anything else weighs at least a little.
    fixture.density = member.isTrigger ? 0 : std::max(member.density, kLightest);

    if (member.outline.radius > 0) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(member.outline.points.front());
        circle.m_radius = member.outline.radius;
        fixture.shape = &circle;
        native->CreateFixture(&fixture);
        return;
    }
    // An outline may become several fixtures, all pointing to the same member. CreateFixture
    // copies the shape, so a local one will do.
    for (const std::vector<Vec2>& piece : ConvexPieces(member.outline.points, b2_maxPolygonVertices)) {
        b2Vec2 corners[b2_maxPolygonVertices];
        std::ranges::transform(piece, corners, ToBox2D);
        b2PolygonShape polygon;
        polygon.Set(corners, static_cast<int>(piece.size()));
        fixture.shape = &polygon;
        native->CreateFixture(&fixture);
    }
}

void Solid2D::ScaleMassTo(float mass) {
    b2MassData data;
    native->GetMassData(&data);
    // Inertia grows with the mass: 3 at mass 2 becomes 6 at mass 4. Without any mass to scale from
    // it is 0, which also avoids dividing by zero.
    data.I = data.mass > 0 && !def.freezeRotation ? data.I * mass / data.mass : 0;
    data.mass = mass;
    native->SetMassData(&data);
}

void Solid2D::PlaceAt(const Vec2& position, float degrees) {
    if (placed && placed->position == position && placed->angle == degrees) return;
    placed = {position, degrees};
    native->SetTransform(ToBox2D(position), Radians(degrees));
}

void Solid2D::BeforeStep() {
    if (!def.body) {
        const Transform& anchor = def.members.front().collider->transform();
        PlaceAt(anchor.Position(), ToEuler(anchor.Rotation()).z);
        return;
    }
    RigidBody2D& body = *def.body;
    // Comes before `current` is read, so that the step starts from the adopted pose.
    body.AdoptOutsideMove();
    const RigidBody2D::Pose& now = body.current;
    PlaceAt(now.position, now.angle);

    const float step = time::kPhysicsStepTime;
    // A wanted position becomes the speed that covers the way in one step: 0.1 units in 0.02
    // seconds is 5 units per second.
    const Vec2 velocity = body.wantedPosition ? (*body.wantedPosition - now.position) / step : body.velocity;
    const float spin = body.wantedAngle ? DeltaAngle(now.angle, *body.wantedAngle) / step : body.angularVelocity;
    native->SetLinearVelocity(ToBox2D(velocity));
    native->SetAngularVelocity(def.freezeRotation ? 0 : Radians(spin));
    native->SetGravityScale(body.gravityScale);
}

void Solid2D::AfterStep() {
    if (!def.body) return;
    RigidBody2D& body = *def.body;
    // While a move is wanted, the library's velocity is only the means to get there, so the body's
    // own is left alone. This must be tested before the requests are cleared below.
    if (!body.wantedPosition) body.velocity = FromBox2D(native->GetLinearVelocity());
    if (!body.wantedAngle) body.angularVelocity = Degrees(native->GetAngularVelocity());

    // The library limits how far a body goes in one step, but a move that was asked for arrives.
    placed = {FromBox2D(native->GetPosition()), Degrees(native->GetAngle())};
    body.previous = body.current;
    body.current = {std::exchange(body.wantedPosition, {}).value_or(placed->position),
                    std::exchange(body.wantedAngle, {}).value_or(placed->angle)};
    // Does nothing unless a wanted pose differs from where the library ended up, as `placed` was
    // just set to that.
    PlaceAt(body.current.position, body.current.angle);
    body.Show(body.current);
}

void Solid2D::ShowBetweenSteps(float blend) {
    if (!def.body || !def.body->isInterpolated || !def.body->IsActiveAndEnabled()) return;
    RigidBody2D& body = *def.body;
    body.AdoptOutsideMove();
    // The picture trails the physics by up to a step: from x = 1 to x = 3, a blend of 0.25 shows
    // 1.5.
    body.Show({Lerp(body.previous.position, body.current.position, blend),
               LerpAngle(body.previous.angle, body.current.angle, blend)});
}

}  // namespace engine
