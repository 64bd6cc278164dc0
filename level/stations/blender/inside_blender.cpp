/*
 * Turns the jar's `mixing`, `isOn` and `level`, which are set from outside, into what is seen in
 * it. Each physics step with a material advances the liquid's clock, writes the shader values and
 * sets the sprays; while the blades turn, it also spins them and shrinks the pieces. Pieces that
 * touch the floor are thrown up again or broken into debris.
 */
#include "level/stations/blender/inside_blender.h"

#include "core/game/audio/sound_manager.h"
#include "engine/assets/describe.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "level/stations/blender/blender_ingredient.h"
#include "level/stations/blender/jar_colors.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec3;

constexpr float kDepthPerHeight = 5;
constexpr float kWobbleRate = 3;
constexpr float kStreakiness = 2.5f;
constexpr float kColorLag = 0.2f;  ///< Of the level, before the spray begins to take the blended colour.
constexpr float kDropsPerSecond = 100;
constexpr float kBaseDropsPerSecond = 150;
constexpr float kDebrisPerSecond = 60;
constexpr float kDebrisEndsAt = 0.5f;
constexpr double kBladeDegreesPerSecond = 20'000;

constexpr float kTossForce = 25;
const engine::IVec2 kFirstToss(8, 12);  ///< The range of its strength.
const engine::IVec2 kLaterToss(14, 24);

}  // namespace

void InsideBlender::Describe(engine::Schema<InsideBlender>& schema) {
    schema.Field("insideFX", &InsideBlender::insideFX);
    schema.Field("insideBaseFX", &InsideBlender::insideBaseFX);
    schema.Field("blenderDebris", &InsideBlender::blenderDebris);
    schema.Field("blenderLevelCurve", &InsideBlender::blenderLevelCurve);
    schema.Field("Blades", &InsideBlender::Blades);
    schema.Operation("LidOpenSound", &InsideBlender::LidOpenSound);
    schema.Operation("LidCloseSound", &InsideBlender::LidCloseSound);
}

void InsideBlender::LidOpenSound() {
    SoundManager::PlaySound(SoundNames::LidOpen);
}

void InsideBlender::LidCloseSound() {
    SoundManager::PlaySound(SoundNames::LidClose);
}

void InsideBlender::ShowContents() const {
    // `blenderMat` must be set by now; the physics step checks it, this method does not.
    blenderMat->SetFloat("_InTime", inMix);
    // The clock runs at 3 a second with `isOn` at 1, so this value runs at 1.
    blenderMat->SetFloat("_Wobblers", inMix / kWobbleRate);
    blenderMat->SetFloat("_WobbleAmount", isOn);
    blenderMat->SetFloat("_Level", blenderLevelCurve.Evaluate(level));
    // Goes from 2.5 at the start through 1 at a result of 0.6 to nothing at 1.
    blenderMat->SetFloat("_StepVal", kStreakiness * (1 - result));
    blenderMat->SetFloat("_LevelAdjustMul", kDepthPerHeight * maxHeight);
}

void InsideBlender::OnPhysicsStep() {
    if (!blenderMat) return;
    const bool isMixing = mixing > 0;
    // Follows the level up but not down, so streaks that are gone stay gone.
    result = std::max(result, level);
    // Summed step by step, so that a change of `isOn` alters the liquid's pace without making it
    // jump.
    inMix += isOn * kWobbleRate * engine::time::kPhysicsStepTime;
    ShowContents();
    Spray(isMixing);
    if (isMixing) Mix();
    // Set last, so that `Mix` still sees the previous step's value and gives the first toss only
    // as the blades start.
    hasStarted = isMixing;
}

void InsideBlender::Spray(bool isMixing) const {
    const engine::Color base = blenderMat->GetColor(JarColors::kBase);
    // At a level of 0.7 the blended colour has a weight of 0.5, and in a full jar 0.8.
    const engine::Color blended = engine::Lerp(base, blenderMat->GetColor(JarColors::kResult), level - kColorLag);
    const auto set = [&](engine::ParticleSystem& spray, const engine::Color& color, float rate) {
        spray.isEmitting = isMixing;
        spray.startColor = color;
        // The debris rate would turn negative past half full. At a level of 0.25 and full
        // liveliness it is 15 a second, from 0.5 on it is zero.
        spray.rateOverTime = std::max(rate * isOn, 0.0f);
    };
    set(*insideFX, blended, kDropsPerSecond);
    set(*insideBaseFX, blended, kBaseDropsPerSecond);
    set(*blenderDebris, base, kDebrisPerSecond * (kDebrisEndsAt - level));
    blenderDebris->birth.size = engine::Vec2(isOn);
}

void InsideBlender::Mix() {
    // The remainder is taken in double: after 1000 s the angle is 20,000,000 degrees, more than a
    // float can count in single degrees.
    const auto turn = static_cast<float>(std::fmod(kBladeDegreesPerSecond * engine::time::PhysicsNow(), 360));
    const Vec3 pose = engine::ToEuler(Blades->transform().LocalRotation());
    Blades->transform().SetLocalRotation(engine::FromEuler({pose.x, turn, pose.z}));

    // Searches from the jar's parent, as the pieces need not be below the jar itself.
    for (const Ref<BlenderIngredient>& piece : object().Parent()->GetComponentsInChildren<BlenderIngredient>()) {
        piece->ShrinkTo(1 - level);
        if (!hasStarted) Toss(piece->object(), engine::random::Integer(kFirstToss.x, kFirstToss.y));
    }
}

void InsideBlender::OnCollisionBegan(const engine::Collision& collision) {
    const Ref<BlenderIngredient> piece = collision.other->object().GetComponent<BlenderIngredient>();
    // A piece that has just been broken is inactive, and a further contact must not leave debris
    // twice.
    if (mixing <= 0 || !piece || !piece->object().IsActive()) return;
    if (!piece->blenderDebris) return Toss(piece->object(), engine::random::Integer(kLaterToss.x, kLaterToss.y));

    engine::Instantiate(*piece->blenderDebris, piece->transform().Position(), {}, piece->object().Parent());
    piece->object().SetActive(false);
}

void InsideBlender::Toss(engine::Object& piece, int strength) const {
    const Ref<engine::RigidBody> body = piece.GetComponent<engine::RigidBody>();
    if (!body) return;
    // The push fades as the jar fills: strength 20 gives 500 at level 0, 250 at 0.5 and nothing at
    // 1.
    body->AddForce(engine::kUp * (kTossForce * (1 - level) * static_cast<float>(strength)));
}

}  // namespace game
