/*
 * Simulates a pointer on a 500 by 1000 screen and checks the drag delta and the floating stick,
 * both measured relative to the screen.
 */
#include "core/framework/input_manager.h"

#include "engine/device/screen.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

struct InputManagerTest : WorldTest {
    InputManagerTest() {
        screen::SetSize({500, 1000});
        Spawn(R"({"components": {"Camera": {}, "InputManager": {}}})");
    }
};

TEST_F(InputManagerTest, OnlyMovementWhileHeldIsADrag) {
    Press({100, 100});
    EXPECT_EQ(InputManager::GetDeltaViewPortInput(), Vec2());
    MoveTo({150, 300});
    // 50 of 500 pixels give 0.1 and 200 of 1000 give 0.2, with y negative.
    EXPECT_TRUE(IsNear(InputManager::GetDeltaViewPortInput(true), Vec2(0.1f, -0.2f)));
    Step();
    EXPECT_EQ(InputManager::GetDeltaViewPortInput(), Vec2());
    Release();
    MoveTo({400, 900});
    EXPECT_EQ(InputManager::GetDeltaViewPortInput(), Vec2());
}

TEST_F(InputManagerTest, TheFloatingStickIsDraggedAlong) {
    Press({100, 100});
    EXPECT_EQ(InputManager::GetMoveableJoyStick(0.1f), Vec2());
    MoveTo({200, 125});
    // The reach is 50 pixels, so an offset of (100, 25) gives (1, 0.5), and the centre is dragged
    // to (150, 100), where the next move reads zero.
    EXPECT_TRUE(IsNear(InputManager::GetMoveableJoyStick(0.1f), Vec2(1, 0.5f)));
    MoveTo({150, 100});
    EXPECT_TRUE(IsNear(InputManager::GetMoveableJoyStick(0.1f), Vec2()));
}
