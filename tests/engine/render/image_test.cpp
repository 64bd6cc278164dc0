/*
 * Checks how pictures are loaded, cut into sprites and smoothed at their edges. The loading tests
 * write files into the fixture first and then load them by name without the extension. The
 * smoothing tests paint a shape without any grey, smooth it and measure how much closer it came to
 * the true coverage, using the same predicate for painting and for measuring.
 */
#include "engine/render/image.h"

#include "engine/assets/resources.h"
#include "engine/render/edge_smoother.h"
#include "engine/render/sprite.h"
#include "tests/support/world_test.h"

using namespace engine;

namespace {

using ImageTest = WorldTest;

constexpr Pixel kDark{0, 0, 0, 255};
constexpr Pixel kLight{255, 255, 255, 255};

Image Painted(IVec2 size, const std::function<bool(Vec2)>& isLight) {
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        // A pixel is judged by its centre alone, (3.5, 2.5) for pixel (3, 2), so edges come out as
        // hard steps.
        for (int x = 0; x < size.x; ++x) image.At(x, y) = isLight(Vec2(x, y) + 0.5f) ? kLight : kDark;
    }
    return image;
}

/// The sum of the squared differences from how much of each pixel is really light, away from the rim.
float CoverageError(const Image& image, const std::function<bool(Vec2)>& isLight) {
    constexpr int kRim = 12;
    constexpr int kSamples = 8;
    float error = 0;
    for (int y = kRim; y < image.Height() - kRim; ++y) {
        for (int x = kRim; x < image.Width() - kRim; ++x) {
            float light = 0;
            for (int i = 0; i < kSamples * kSamples; ++i) {
                // Counts an 8 by 8 grid of points inside the pixel, from 0.0625 to 0.9375 both
                // ways, so light / 64 is the covered share.
                light += isLight(Vec2(x, y) + (Vec2(i % kSamples, i / kSamples) + 0.5f) / float(kSamples));
            }
            // A half covered pixel left black or white adds 0.25, and one smoothed to 0.4 adds
            // 0.01.
            error += std::pow(light / (kSamples * kSamples) - image.At(x, y).ToColor().g, 2.0f);
        }
    }
    return error;
}

TEST_F(ImageTest, APictureLoadsWithItsSettingsAndAllFourChannels) {
    Image image({4, 2});
    // The colour under an alpha of 0 must survive the way through the PNG, so this pixel would
    // reveal premultiplied or dropped colour.
    image.At(1, 0) = {10, 20, 30, 0};
    image.At(3, 1) = {200, 100, 50, 128};
    AddFile("Tile.png", image.ToPng());
    AddFile("Tile.meta", R"({"border": [1, 0, 2, 0], "pixelsPerUnit": 2, "wrap": "repeat"})");

    const auto sprite = resources::Load<Sprite>("Tile");
    // 4 by 2 pixels at 2 pixels per unit make 2 by 1 units.
    EXPECT_EQ(sprite->Size(), Vec2(2, 1));
    EXPECT_EQ(sprite->border, Vec4(1, 0, 2, 0));
    EXPECT_TRUE(sprite->texture->GetSampling().repeats);
    EXPECT_EQ(sprite->texture->ReadPixels().Pixels(), image.Pixels());
    // The rect starts in the last column and is two wide, so its second pixel lies outside the
    // texture and reads as blank.
    sprite->rect = {3, 1, 2, 1};
    EXPECT_EQ(sprite->ReadPixels().Pixels(), (std::vector<Pixel>{image.At(3, 1), {}}));
}

TEST_F(ImageTest, ADamagedPictureIsReportedWhenItIsFirstNeeded) {
    const std::string png = Image({64, 64}, kLight).ToPng();
    AddFile("Cut.png", png.substr(0, png.size() / 2));
    AddFile("Words.png", "no picture");

    EXPECT_THROW(resources::Load<Texture>("Words"), DataError);
    // The size stands at the front of a PNG and survives the cut. The missing pixel data shows up
    // only once the pixels are read.
    const auto cut = resources::Load<Texture>("Cut");
    EXPECT_EQ(cut->Size(), IVec2(64, 64));
    EXPECT_THROW(cut->ReadPixels(), DataError);
}

TEST(EdgeSmootherTest, StaircasesComeCloseToTheTrueCoverage) {
    EdgeSmoother smoother;
    for (const float degrees : {4.0f, 17.0f, 35.0f, 62.0f, 85.0f, 110.0f, 170.0f}) {
        // At 0 degrees the normal would point along y and the edge lie level. At 4 degrees the
        // edge steps once in about 14 pixels, at 85 once in about 11 rows.
        const Vec2 normal(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
        const auto isLight = [normal](Vec2 point) { return Dot(point - Vec2(40.2f, 39.7f), normal) > 0; };
        Image image = Painted({80, 80}, isLight);
        const float before = CoverageError(image, isLight);
        smoother.Smooth(image);
        EXPECT_LT(CoverageError(image, isLight), before / 3) << degrees;
    }
}

// Both sides of a line one pixel thin step at the same place, which once hid every step from the smoother.
TEST(EdgeSmootherTest, ThinLinesComeCloseToTheTrueCoverage) {
    EdgeSmoother smoother;
    for (const float degrees : {4.0f, 17.0f, 73.0f, 93.0f, 163.0f}) {
        for (const float width : {1.0f, 2.0f}) {
            const Vec2 normal(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
            const auto isLight = [&](Vec2 point) {
                // Half the width lies on either side of the line through the point.
                return std::abs(Dot(point - Vec2(40.2f, 39.7f), normal)) < width / 2;
            };
            Image image = Painted({80, 80}, isLight);
            const float before = CoverageError(image, isLight);
            smoother.Smooth(image);
            EXPECT_LT(CoverageError(image, isLight), before / 4) << degrees << " degrees, " << width << " pixels";
        }
    }
}

TEST(EdgeSmootherTest, UprightBoxesAndTinyPicturesStayAsTheyAre) {
    EdgeSmoother smoother;
    for (const IVec2& size : {IVec2(41, 30), IVec2(7, 5), IVec2(1, 1), IVec2(0, 0)}) {
        // The box's sides run along pixel borders, so its coverage is already exact and nothing
        // may change. The 7 by 5 picture cuts the box off, the 1 by 1 picture misses it, and the
        // last one has no pixels at all.
        const Image box = Painted(size, [](Vec2 point) { return Rect{4, 3, 20, 12}.Contains(point); });
        Image smoothed = box;
        smoother.Smooth(smoothed);
        EXPECT_EQ(smoothed.Pixels(), box.Pixels());
    }
}

}  // namespace
