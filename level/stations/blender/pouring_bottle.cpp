/*
 * Tips a bottle according to its sideways distance from an opening. Until `AimAt` has named one,
 * nothing moves; after that each late frame eases the tilt towards the wanted one.
 */
#include "level/stations/blender/pouring_bottle.h"

#include "engine/assets/describe.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kQuickness = 24;  ///< Per second.

}  // namespace

void PouringBottle::Describe(engine::Schema<PouringBottle>& schema) {
    schema.Field("bottle", &PouringBottle::bottle);
    schema.Field("tippedPosition", &PouringBottle::tippedPosition);
    schema.Field("tippedRotation", &PouringBottle::tippedRotation);
    schema.Field("tippingDistance", &PouringBottle::tippingDistance);
}

void PouringBottle::AimAt(engine::Object& opening, float radius) {
    this->opening = opening;
    this->radius = radius;
}

void PouringBottle::OnLateFrame() {
    if (!opening) return;
    const float distance = std::abs(opening->transform().Position().x - transform().Position().x);
    // With a radius of 0.5 and a tipping distance of 1, it is upright at 1.5, half tipped at 1 and
    // fully tipped from 0.5 inwards.
    const float wanted = engine::SmoothStep(radius + tippingDistance, radius, distance);
    // At 60 frames a second, each frame closes 0.4 of the gap.
    tilt = engine::Lerp(tilt, wanted, kQuickness * engine::time::FrameTime());
    bottle->transform().SetLocalPose(tippedPosition * tilt, engine::FromEuler(tippedRotation * tilt), engine::Vec3(1));
}

}  // namespace game
