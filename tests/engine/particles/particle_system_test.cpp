/*
 * Runs particle systems in a small world and counts what they emit, hit and leave behind. Systems
 * are spawned from JSON and advanced with RunFor or Step, and a HitCounter beside them records
 * collisions. Counts come out exact or nearly so because lifetimes are chosen to outlast, or to
 * end within, the time that is run.
 */
#include "engine/particles/particle_system.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

struct HitCounter : Component, ParticleListener {
    void OnParticleCollision(const ParticleCollision& collision) override { hits.push_back(collision); }

    std::vector<ParticleCollision> hits;
};

class ParticleSystemTest : public WorldTest {
protected:
    // The type has to be registered before a spawned record can name "HitCounter".
    ParticleSystemTest() { Service<TypeRegistry>().Add<HitCounter>(); }

    static int Count(const Ref<Object>& object) {
        return static_cast<int>(object->GetComponent<ParticleSystem>()->Particles().size());
    }
};

TEST_F(ParticleSystemTest, RatesObeyTheSwitchTheClockAndTheDistanceCovered) {
    const Ref<Object> object = Spawn(R"({"components": {"ParticleSystem": {
        "loops": true, "rateOverTime": 30, "rateOverDistance": 10, "birth": {"lifetime": 100}}}})");
    const Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>();
    // Nothing is emitted before Play, as the record does not ask to play on enabling.
    RunFor(1);
    EXPECT_EQ(Count(object), 0);
    system->Play();
    RunFor(2);
    // Two seconds at 30 a second. A lifetime of 100 means none has died, so the count equals the
    // births.
    EXPECT_NEAR(Count(object), 60, 1);

    system->Clear();
    // First the switch is off while time runs, then it is on while time stands still; neither may
    // emit.
    system->isEmitting = false;
    RunFor(1);
    system->isEmitting = true;
    time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(Count(object), 0);

    system->usesRealTime = true;
    // With real time the system works although the scale is still 0. Moving 2 units at 10 a unit
    // gives 20 particles, spread along the way: the first lies near the start, not at the new
    // position.
    object->transform().SetPosition({2, 0, 0});
    Step();
    EXPECT_NEAR(Count(object), 20, 1);
    EXPECT_LT(system->Particles().front().position.x, 0.2f);
}

TEST_F(ParticleSystemTest, ABurstSplashesWhereItLandsAndTheEffectThenRemovesItself) {
    Spawn(R"({"layer": "Bowl", "components": {"BoxCollider": {"size": [10, 1, 10]}}})");
    const Ref<Object> effect = Spawn(R"({"position": [0, 3, 0],
        "components": {"HitCounter": {}, "ParticleSystem": {
            "playsOnEnable": true, "destroysWhenDone": true, "duration": 0.1, "bursts": [{"count": 5}],
            "startColor": "#FF0000", "acceleration": [0, -20, 0], "birth": {"lifetime": 9}, "collidesWith": ["Bowl"],
            "subEmitters": [{"system": "Splash", "on": "Collision", "count": 2}]}},
        "children": {"Splash": {"components": {"ParticleSystem": {}}}}})");
    // The bowl's top is at 0.5, so the fall of 2.5 at an acceleration of 20 takes 0.5 seconds. By
    // now all five have landed and each has made two splashes, which start at the point of impact
    // with the parent's red.
    RunFor(1);

    const std::vector<ParticleCollision>& hits = effect->GetComponent<HitCounter>()->hits;
    ASSERT_EQ(hits.size(), 5U);
    EXPECT_TRUE(hits[0].collider);
    EXPECT_EQ(Count(effect), 0);
    const std::vector<Particle>& splash = effect->Child(0).GetComponent<ParticleSystem>()->Particles();
    ASSERT_EQ(splash.size(), 10U);
    EXPECT_TRUE(IsNear(splash[0].position, {0, 0.5f, 0}, 0.02f));
    EXPECT_EQ(splash[0].color, Color::Hex(0xFF0000));
    RunFor(1);
    // The reference turns false once the object is destroyed. It had to wait until the splashes of
    // its child were gone too.
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, EveryParticleReachesTheTarget) {
    const Ref<Object> coins = Spawn(R"({"children": {"Purse": {"position": [40, 90, 0]}},
        "components": {"HitCounter": {}, "ParticleSystem": {
            "target": "Purse", "birth": {"speed": [5, 50], "spread": 180, "lifetime": [0.5, 1]}}}})");
    // Emits without Play. The particles fly off in various directions and at various speeds, and
    // arriving at the target is reported as a collision.
    coins->GetComponent<ParticleSystem>()->Emit(12);
    // Just past the longest lifetime of 1, by which time each must have arrived.
    RunFor(1.1f);
    const std::vector<ParticleCollision>& hits = coins->GetComponent<HitCounter>()->hits;
    ASSERT_EQ(hits.size(), 12U);
    for (const ParticleCollision& hit : hits) EXPECT_TRUE(IsNear(hit.point, {40, 90, 0}));
}

}  // namespace
}  // namespace engine
