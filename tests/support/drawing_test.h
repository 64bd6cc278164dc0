#pragma once

#include "engine/render/image.h"
#include "tests/support/world_test.h"

/// A world that can draw, with no display. After Restart, call StartDrawing again.
class DrawingTest : public WorldTest {
public:
    /// For the world of any fixture.
    static void StartDrawing();

protected:
    DrawingTest() { StartDrawing(); }

    /// The screen as it would be drawn now.
    engine::Image Capture() const;
};

/// Each channel within `tolerance` of 255.
testing::AssertionResult IsNear(engine::Pixel actual, const engine::Color& expected, int tolerance = 3);
