/*
 * Checks that a pool makes new objects when it runs out, hands returned ones out again in order
 * and copes with wrong returns and destroyed members. A second test has particle effects give
 * themselves back through the callback passed to Init.
 */
#include "core/framework/pool/object_pool_of.h"
#include "core/framework/pool/particle_fx_basic.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

using ObjectPoolTest = WorldTest;

TEST_F(ObjectPoolTest, ItGrowsOnDemandAndReusesInTheOrderOfReturn) {
    const Ref<PooledObject> original = Spawn(R"({"components": {"PooledObject": {}}})")->GetComponent<PooledObject>();
    Object& shelf = Object::Create("Shelf");
    ObjectPoolOf<PooledObject> pool(original, 1, shelf);
    const Ref<PooledObject> first = pool.GetObject();
    const Ref<PooledObject> second = pool.GetObject();
    EXPECT_TRUE(second->object().IsActive() && !second->object().Parent());

    pool.ForceReturnAllObjects();
    pool.ReturnObject(first);
    // Both this return and the repeated one before it are logged, yet the original is still taken
    // in: it becomes the shelf's third child and is handed out last.
    pool.ReturnObject(original);
    EXPECT_EQ(Logged("already in unused?"), 1);
    EXPECT_EQ(Logged("does not belong to this pool?"), 1);
    EXPECT_FALSE(first->object().IsActive());
    EXPECT_EQ(shelf.ChildCount(), 3);
    for (const Ref<PooledObject>& expected : {second, first, original}) EXPECT_EQ(pool.GetObject(), expected);

    // One destroyed while it was out is simply gone from the pool.
    Destroy(pool.GetObject()->object());
    Step();
    pool.ForceReturnAllObjects();
    EXPECT_EQ(shelf.ChildCount(), 3);
}

TEST_F(ObjectPoolTest, AnEffectReturnsItselfAfterEveryUse) {
    const auto original = Spawn(R"({"components": {"ParticleSystem": {"duration": 0.2}, "ParticleFXBasic": {}}})");
    ObjectPoolOf<ParticleFXBasic> pool(original->GetComponent<ParticleFXBasic>(), 1, {});
    for (int use = 0; use < 2; ++use) {
        const Ref<ParticleFXBasic> effect = pool.GetObject();
        effect->Init([&pool](ParticleFXBasic& done) { pool.ReturnObject(done); });
        effect->Play();
        // The effect lasts 0.2 s, so it must be active at 0.1 s and back in the pool by 0.3 s, on
        // the second use as on the first.
        RunFor(0.1f);
        EXPECT_TRUE(effect->object().IsActive());
        RunFor(0.2f);
        EXPECT_FALSE(effect->object().IsActive());
    }
}
