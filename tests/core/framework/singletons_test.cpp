/*
 * Checks how the singleton bases create, load, find and keep their one instance, using small types
 * that each derive from one base. The fixture's constructor registers the component types, so that
 * scene JSON can name them; Stored is an asset and comes from a file of its own. The tests spawn
 * or ask for an instance, then compare references, log lines and the counts kept by Init.
 */
#include "core/framework/singletons/singleton_asset.h"
#include "core/framework/singletons/singleton_component.h"
#include "engine/assets/scenes.h"
#include "engine/assets/type_registry.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

namespace singletons {

struct Made : SingletonCreate<Made> {};
struct Local : SingletonScene<Local> {};

struct Loaded : SingletonLoad<Loaded> {
    void Init() override { ++inits; }
    int inits = 0;
};

struct Stored : SingletonAsset<Stored> {
    static void Describe(Schema<Stored>&) {}
    void Init() override { ++inits; }
    int inits = 0;
};

struct SingletonTest : WorldTest {
    SingletonTest() { Service<TypeRegistry>().Add<Made, Local, Loaded>(); }
};

TEST_F(SingletonTest, TheFirstStaysAndADuplicateIsDestroyed) {
    const Ref<Object> first = Spawn(R"({"components": {"Made": {}}})");
    const Ref<Object> second = Spawn(R"({"components": {"Made": {}}})");
    Step();
    EXPECT_EQ(&Made::Instance()->object(), first.Get());
    // The Ref turns false because the whole spawned object is gone, not just its component.
    EXPECT_FALSE(second);
    EXPECT_EQ(Logged("More than 1 singleton exists: singletons::Made"), 1);
}

TEST_F(SingletonTest, OnlySceneSingletonsGoWithTheirScene) {
    AddFile("Singletons/Loaded.json", R"({"components": {"Loaded": {}}})");
    AddFile("Scenes/Other.json", R"({"children": {"Holder": {"components": {"Local": {}}}}})");
    EXPECT_FALSE(Local::Instance());
    EXPECT_EQ(Logged("Could not find singleton of type: singletons::Local"), 1);

    const Ref<Made> made = Made::Instance();
    const Ref<Loaded> loaded = Loaded::Instance();
    // This one belongs to the scene being replaced, so after the load Instance() has to find the
    // other one, under Holder.
    Spawn(R"({"components": {"Local": {}}})");
    scenes::Load("Other");
    Step();

    EXPECT_EQ(Made::Instance(), made);
    EXPECT_EQ(made->object().Name(), "Made");
    EXPECT_EQ(Loaded::Instance(), loaded);
    EXPECT_EQ(loaded->inits, 1);
    EXPECT_EQ(Local::Instance()->object().Name(), "Holder");
}

TEST_F(SingletonTest, AnAssetIsInitialisedOnce) {
    AddFile("Stored.json", "{}");
    Stored::Instance();
    // A second run of Init on the same asset would make this 2.
    EXPECT_EQ(Stored::Instance().inits, 1);
}

TEST_F(SingletonTest, WhatIsMissingIsReported) {
    EXPECT_EQ(Stored::Find(), nullptr);
    EXPECT_EQ(Logged("Could not find singleton asset Stored"), 1);
    // No file was added for either type in this test, so Instance() throws where Find() returns
    // null and logs.
    EXPECT_THROW(Stored::Instance(), DataError);
    EXPECT_THROW(Loaded::Instance(), DataError);
}

}  // namespace singletons
