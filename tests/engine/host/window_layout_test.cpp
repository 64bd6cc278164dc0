/*
 * Checks how mouse points turn into picture pixels, and how a window is fitted to a desktop.
 */
#include "engine/host/window_layout.h"

#include "tests/support/world_test.h"

using namespace engine;

TEST(WindowLayout, TheMouseFindsThePictureOnADenseWideDisplay) {
    const WindowLayout layout{.points = {1000, 480}, .pixels = {2000, 960}, .picture = {730, 0, 540, 960}};
    // There are two pixels to a point, and the mouse counts from the top while the screen counts
    // from the bottom. Point 365 covers pixels 730 and 731, whose middle is 1 from the picture's
    // left edge.
    EXPECT_TRUE(IsNear(layout.ToScreen({365, 479}), Vec2(1, 1)));
    EXPECT_TRUE(IsNear(layout.ToScreen({634, 0}), Vec2(539, 959)));
    EXPECT_TRUE(layout.IsOnPicture({634, 0}));

    EXPECT_FALSE(layout.IsOnPicture({364, 100}));
    EXPECT_TRUE(IsNear(layout.ToScreen({-50, 900}), Vec2(0, 0)));
}

TEST(WindowLayout, TheWindowShrinksToFitButNeverGrows) {
    // One factor serves both sides: 704 / 960 * 540 = 396.
    EXPECT_EQ(FitToDesktop({540, 960}, {3840, 2160}), IVec2(540, 960));
    EXPECT_EQ(FitToDesktop({540, 960}, {1366, 768}), IVec2(396, 704));
}
