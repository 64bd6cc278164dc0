/*
 * Drives ObjectSoundController from spawned scenes and checks which sounds are playing, once
 * through physics contacts and once by calling its methods by name.
 */
#include <gmock/gmock.h>

#include <set>

#include "tests/support/listening.h"
#include "tests/support/world_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using ObjectSoundControllerTest = WorldTest;

TEST_F(ObjectSoundControllerTest, OnlyTheFirstContactWithTheBowlKnocks) {
    Spawn(R"({"components": {"BoxCollider": {}}})");
    Spawn(R"({"position": [5, 0, 0], "layer": "Bowl", "components": {"BoxCollider": {}}})");
    const Ref<Object> piece = Spawn(
        R"({"components": {"SphereCollider": {}, "RigidBody": {}, "ObjectSoundController": {"isCollisionObject": true}}})");
    const auto knocksAt = [&](float x) {
        // Lifts the piece above one of the boxes and lets it fall: the plain one is at 0, the one
        // on the Bowl layer at 5.
        piece->transform().SetPosition({x, 1.5f, 0});
        const bool knocked = RunUntil([] { return !PlayingSounds().empty(); }, 1);
        // Lets a knock die away, so that the next call doesn't hear the old one.
        RunFor(1);
        return knocked;
    };
    EXPECT_FALSE(knocksAt(0));
    EXPECT_TRUE(knocksAt(5));
    EXPECT_FALSE(knocksAt(5));
}

TEST_F(ObjectSoundControllerTest, BlushPicksAmongThreeSoundsAndMasksNeedALevel) {
    const Ref<Object> brush = Spawn(R"({"components": {"ObjectSoundController": {}}})");
    ASSERT_TRUE(brush->Call("ApplyMakeUpMask", {}));
    EXPECT_THAT(PlayingSounds(), IsEmpty());

    for (int i = 0; i < 30; ++i) brush->Call("ApplyBlush", {});
    const std::vector<std::string> played = PlayingSounds();
    // The set removes repeats and sorts the names, which ElementsAre needs in order. Thirty even
    // picks among three would miss one about once in 60,000 runs.
    EXPECT_THAT(std::set(played.begin(), played.end()), ElementsAre("PowderApply1", "PowderApply2", "PowderApply3"));
}
