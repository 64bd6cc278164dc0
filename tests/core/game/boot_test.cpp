/*
 * Measures in game time how long the start of the game holds MainScene back, with a cover, without
 * remote values, and with nothing but a waiting component.
 */
#include "engine/assets/scenes.h"
#include "engine/scene/time.h"
#include "sdk/local/local_sdk.h"
#include "tests/support/world_test.h"

using namespace engine;

struct BootTest : WorldTest {
    BootTest() { AddFile("Scenes/MainScene.json", "{}"); }

    double SecondsUntilTheMainScene() {
        // The limit of 15 lies above the longest wait expected here, 10, so a somewhat late scene
        // still shows up as a wrong time.
        EXPECT_TRUE(RunUntil([] { return scenes::CurrentName() == "MainScene"; }, 15));
        return time::Now();
    }
};

TEST_F(BootTest, WithTheRemoteValuesReadyTheCoverLastsAsLongAsItsBar) {
    scenes::Load("Cover");
    EXPECT_NEAR(SecondsUntilTheMainScene(), 6.6, 0.7);
}

TEST_F(BootTest, WithoutRemoteValuesTheCoverGivesUpAfterTenSeconds) {
    scenes::Load("Cover");
    Step();
    sdk::LocalRemote().onReady.Clear();
    EXPECT_NEAR(SecondsUntilTheMainScene(), 10, 0.1);
    EXPECT_EQ(Logged("GAME STARTED WITH GROUP:  from dash"), 1);
}

TEST_F(BootTest, TheStartWithoutACoverWaitsOnlyForTheRemoteValues) {
    Spawn(R"({"components": {"WaitForRemoteConfigReady": {}}})");
    EXPECT_LT(SecondsUntilTheMainScene(), 0.1);
}
