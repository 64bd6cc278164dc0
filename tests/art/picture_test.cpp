/*
 * Pins down the flat picture tools with tiny images and simple shapes, whose expected pixels and
 * distances can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "art/toolkit/picture/lettering.h"
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

const Vec4 kOpaqueRed(1, 0, 0, 1);

TEST(Picture, ClearPixelsNeverDarkenAnEdge) {
    Image image(4, 2);
    image.At(0, 0) = kOpaqueRed;
    // Colour is weighted by alpha: one red pixel in four keeps full red at alpha 0.25, where a
    // plain average would darken it.
    EXPECT_EQ(image.Shrunk(2).At(0, 0), Vec4(1, 0, 0, 0.25f));
    EXPECT_EQ(image.BleedColor().At(3, 1), Vec4(1, 0, 0, 0));
    EXPECT_EQ(image.At(0, 0), kOpaqueRed);
}

TEST(Picture, SamplingClampsOrRepeats) {
    Image image(2, 1);
    image.At(1, 0) = Vec4(1);
    EXPECT_EQ(image.Sample({0, 0.5f}), Vec4(0));
    // At u = 0 the sample falls halfway between the last pixel and the first, so repeating mixes
    // them equally.
    EXPECT_EQ(image.Sample({0, 0.5f}, true), Vec4(0.5f));
    EXPECT_EQ(image.Sample({-0.25f, 0.5f}, true), Vec4(1));
}

TEST(Picture, ShapesMeasureSignedDistances) {
    const Shape corner = Polygon({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
    EXPECT_FLOAT_EQ(corner({1, 2}), -1);
    EXPECT_FLOAT_EQ(corner({3, 3}), 1);
    // The centre goes from (5, 0) to (0, 5) to (0, 10), and the radius doubles to 2.
    EXPECT_NEAR(Circle({5, 0}, 1).Turned(90).Scaled(2)({0, 10}), -2, 1e-4f);

    const Shape letter = Text("o", 100);
    EXPECT_GT(letter({0, 26}), 0) << "the middle is a hole";
    EXPECT_LT(letter({0, 4}), 0);
}

TEST(Picture, BorderAndLipLieUnderTheShapeWithTheLipBelow) {
    Painter painter({40, 40});
    // The box ends 8 from the middle at (20, 20), the border at 12, and the lip reaches down to y
    // = 4.
    const Image& picture = painter.Fill(Box({}, {8, 8}, 0), 0xFF0000).Border(4, 0x00FF00).Lip(4, 0x0000FF).Picture();
    EXPECT_EQ(picture.At(20, 20), kOpaqueRed);
    EXPECT_EQ(picture.At(20, 30), Vec4(0, 1, 0, 1));
    EXPECT_EQ(picture.At(20, 5), Vec4(0, 0, 1, 1));
    EXPECT_EQ(picture.At(20, 34).a, 0);
}

}  // namespace
}  // namespace art::flat
