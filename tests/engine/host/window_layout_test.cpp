#include "engine/host/window_layout.h"

#include "tests/support/world_test.h"

using namespace engine;

TEST(WindowLayout, ThePictureKeepsAPhonesShape) {
    const struct {
        IVec2 window, picture;
    } cases[] = {
        {{540, 960}, {540, 960}},    {{396, 703}, {396, 703}},  {{1080, 2400}, {1080, 2400}},
        {{1920, 1080}, {608, 1080}}, {{300, 1000}, {300, 700}}, {{500, 1}, {1, 1}},
    };
    for (const auto& test : cases) EXPECT_EQ((WindowLayout{test.window, test.window}.PictureSize()), test.picture);
}

TEST(WindowLayout, TheMouseFindsThePictureOnADenseWideDisplay) {
    const WindowLayout layout{.points = {1000, 480}, .pixels = {2000, 960}};
    EXPECT_TRUE(IsNear(layout.ToPicture({365, 480}), Vec2(0, 0)));
    EXPECT_TRUE(IsNear(layout.ToPicture({635, 0}), Vec2(540, 960)));
    EXPECT_TRUE(layout.IsOnPicture({500, 100}));
    EXPECT_FALSE(layout.IsOnPicture({360, 100}));
}

TEST(WindowLayout, TheWindowShrinksToFitButNeverGrows) {
    EXPECT_EQ(FitToDesktop({540, 960}, {3840, 2160}), IVec2(540, 960));
    EXPECT_EQ(FitToDesktop({540, 960}, {1366, 768}), IVec2(396, 704));
}
