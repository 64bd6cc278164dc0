/*
 * Draws one frame in which a white bar writes stencil value 3 over part of the view and two
 * coloured lines test against that value. The objects are spawned together, captured once and
 * checked at four pixels.
 */
#include "engine/assets/describe.h"
#include "engine/device/screen.h"
#include "tests/support/drawing_test.h"

using namespace engine;

using StencilTest = DrawingTest;

TEST_F(StencilTest, AMarkLetsThroughOnlyWhatAsksForIt) {
    screen::SetSize({100, 100});
    Spawn(R"({"children": {
        "Camera": {"position": [0, 0, -10], "components": {"Camera": {"isOrthographic": true, "background": "#000000"}}},
        "Mark": {"components": {"LineRenderer": {"points": [[-5, 0, 0], [0, 0, 0]], "width": 10, "color": "#FFFFFF",
            "material": {"shader": "Sprite", "stencil": "Write", "_Stencil": 3, "order": -1}}}},
        "Inside": {"components": {"LineRenderer": {"points": [[-5, 2, 0], [5, 2, 0]], "width": 2, "color": "#FF0000",
            "material": {"shader": "Sprite", "stencil": "Equal", "_Stencil": 3}}}},
        "Outside": {"components": {"LineRenderer": {"points": [[-5, -2, 0], [5, -2, 0]], "width": 2, "color": "#00FF00",
            "material": {"shader": "Sprite", "stencil": "NotEqual", "_Stencil": 3}}}}}})");
    const Image picture = Capture();
    // Both lines run from x -5 to 5 while the mark ends at 0, so pixel x 25 lies inside it and x
    // 75 outside.
    EXPECT_TRUE(IsNear(picture.At(25, 70), Color::Hex(0xFF0000)));
    EXPECT_TRUE(IsNear(picture.At(75, 70), kBlack));
    EXPECT_TRUE(IsNear(picture.At(25, 30), kWhite));
    EXPECT_TRUE(IsNear(picture.At(75, 30), Color::Hex(0x00FF00)));
}
