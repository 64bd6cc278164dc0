/*
 * Drives a dropped piece in two parts: the physics body is tossed at the start, and a separate
 * model is placed and scaled from it late in each frame. Once the piece nears the mix it counts as
 * afloat for good, and its model follows the surface height instead of the body. The current
 * MixSurface supplies that height and the blend that shrinks the piece, so without one nothing is
 * updated.
 */
#include "level/presentation/floating_piece.h"

#include "engine/assets/describe.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "level/presentation/mix_surface.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.09f;
constexpr float kTouching = 0.5f;  ///< Over the surface.
constexpr float kFreeboard = 0.07f;
constexpr float kSettleRate = 12;  ///< Per second.
constexpr float kMostSpin = 8;     ///< Radians per second.
constexpr float kSizeVariety = 0.2f;

engine::Vec3 RandomVector(float most) {
    return {engine::random::Range(-most, most), engine::random::Range(-most, most), engine::random::Range(-most, most)};
}

}  // namespace

void FloatingPiece::Describe(engine::Schema<FloatingPiece>& schema) {
    schema.Field("model", &FloatingPiece::model);
    schema.Field("toss", &FloatingPiece::toss);
    schema.Field("scatter", &FloatingPiece::scatter);
    schema.Field("floatSeconds", &FloatingPiece::floatSeconds);
}

void FloatingPiece::OnStart() {
    // Between 0.8 and 1.2 times the model's own size.
    fullScale = model->transform().LocalScale() * (1 + engine::random::Range(-kSizeVariety, kSizeVariety));
    if (const engine::Ref<engine::RigidBody> body = object().GetComponent<engine::RigidBody>()) {
        // The toss turns with the piece, while the scatter is in world axes and has its height
        // removed.
        body->velocity += transform().Rotation() * toss + RandomVector(scatter) * engine::Vec3(1, 0, 1);
        body->angularVelocity = RandomVector(kMostSpin);
    }
}

void FloatingPiece::OnLateFrame() {
    const engine::Ref<MixSurface> mix = MixSurface::Current();
    if (!mix) return;
    const float step = engine::time::FrameTime();
    age += step;

    // The body rests on the raft, or on nothing once it has left the physics; the model lies half sunk.
    engine::Vec3 place = transform().Position();
    const float surface = mix->WorldHeight();
    if (secondsAfloat > 0 || (age > kGrowSeconds && place.y < surface + kTouching)) {
        if (secondsAfloat == 0) mix->Ripple(place);
        secondsAfloat += step;
        // The share reaches 1 after a twelfth of a second, so the model eases onto the surface
        // rather than jumping.
        place.y = engine::Lerp(place.y, surface + kFreeboard, secondsAfloat * kSettleRate);
    }
    model->transform().SetPosition(place);

    const float merged = floatSeconds > 0 ? engine::SmoothStep(0, floatSeconds, secondsAfloat) : 0;
    // Three factors: growing in over 0.09 s, merging with time afloat, and the mixing. The blend
    // is squared, so at 0.5 it still leaves three quarters of the size.
    const float size = engine::Clamp01(age / kGrowSeconds) * (1 - merged) * (1 - mix->Blend() * mix->Blend());
    model->transform().SetLocalScale(fullScale * size);
    if (merged == 1) model->SetActive(false);
}

}  // namespace game
