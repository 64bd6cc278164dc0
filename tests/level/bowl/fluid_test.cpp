/*
 * Runs the fluid simulation on its textures and judges it by numbers read back from them. One
 * helper sums how much a velocity field spreads or converges, another finds the centre of a
 * channel, and the tests compare these before and after some steps. AddFluid has to come first in
 * a test, since the drag and the shown picture go through the fluid it stores.
 */
#include "level/bowl/fluid/fluid.h"

#include <fmt/core.h>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "tests/support/drawing_test.h"

using namespace engine;
using game::StableFluids::Fluid;

namespace {

// The field's side in cells for the requested resolution of 91; the first test checks that size,
// and Divergence relies on it for its indexing.
constexpr int kCells = 96;

// Sums the absolute central differences, with the outermost two cells left out on each side. The
// differences are not halved, so the result is good for comparing two fields and not as a physical
// value.
float Divergence(const RenderTexture& velocity) {
    const std::vector<Vec4> v = velocity.ReadValues();
    float sum = 0;
    for (int y = 2; y < kCells - 2; ++y) {
        for (int x = 2; x < kCells - 2; ++x) {
            const int i = y * kCells + x;
            sum += std::abs(v[i + 1].x - v[i - 1].x + v[i + kCells].y - v[i - kCells].y);
        }
    }
    return sum;
}

/// Where the middle of one channel lies, in texture coordinates.
Vec2 CenterOf(const RenderTexture& texture, int channel) {
    const std::vector<Vec4> values = texture.ReadValues();
    Vec3 sum;
    for (int i = 0; i < std::ssize(values); ++i) {
        // Texel centres are weighted by the channel, with negative values counted as zero, and the
        // weights add up in z. In a texture 4 wide, a lone lit texel at index 6 adds (2.5, 1.5)
        // and gives (0.625, 0.375). Both axes are divided by the width, so the texture must be
        // square, and some value must be positive.
        sum += Vec3(i % texture.Width() + 0.5f, i / texture.Width() + 0.5f, 1) * std::max(values[i][channel], 0.0f);
    }
    return Vec2(sum) / (sum.z * texture.Width());
}

class FluidTest : public DrawingTest {
protected:
    /// It starts with a soft white dot in the middle, and paints nothing.
    void AddFluid(float fade) {
        // Doubled braces come out of the format as single ones; the one plain pair takes the fade.
        fluid = Spawn(fmt::format(R"({{"components": {{
            "MeshRenderer": {{"material": {{"shader": "Unlit"}}}},
            "Fluid": {{"_resolution": 91, "_compute": "Fluid", "_shader": "FluidColor", "_initial": "effects/dot",
                       "_force": 100, "_exponent": 70, "_fadeMultiplier": {}}}}}}})",
                                  fade))
                    ->GetComponent<Fluid>();
        fluid->SetColor(kClear);
    }

    void DragRight() {
        for (const float x : {0.3f, 0.39f, 0.48f}) {
            fluid->MouseHold({x, 0.48f});
            Step();
        }
        fluid->MouseUp();
    }

    const RenderTexture& Shown() const {
        // The cast is unchecked and holds as long as the material's main texture is a render
        // texture.
        return static_cast<RenderTexture&>(*fluid->object().GetComponent<Renderer>()->SharedMaterial()->MainTexture());
    }

    Ref<Fluid> fluid;
};

}  // namespace

TEST_F(FluidTest, LeftAloneItsPictureOnlyFades) {
    AddFluid(0.5f);
    EXPECT_EQ(Fluid::Instance(), fluid);
    EXPECT_EQ(Service<Fluid::VFB>().V1->Size(), IVec2(kCells));

    Step(2);
    EXPECT_TRUE(IsNear(CenterOf(Shown(), 3), Vec2(0.5f), 0.002f));
    // Two steps at a fade of 0.5 leave 0.5 * 0.5 = 0.25 of the white dot. Fetching the texture
    // also resets the picture, which the next line sees as clear.
    EXPECT_TRUE(IsNear(fluid->GetCurrentRTAndReset()->ReadPixels().At(256, 256), {0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_TRUE(IsNear(Shown().ReadPixels().At(256, 256), kClear));
}

TEST_F(FluidTest, APushIsMadeIncompressibleAndCarriesItselfAndThePictureAlong) {
    AddFluid(1);
    DragRight();
    const Fluid::VFB& fields = Service<Fluid::VFB>();
    EXPECT_LT(Divergence(*fields.V1), 0.6f * Divergence(*fields.V3));

    // Both positions are taken after the mouse is released, so the movement over the next 20 steps
    // comes from the flow and not from the drag.
    const float current = CenterOf(*fields.V1, 0).x;
    const float dot = CenterOf(Shown(), 3).x;
    Step(20);
    EXPECT_GT(CenterOf(*fields.V1, 0).x, current + 0.01f);
    EXPECT_GT(CenterOf(Shown(), 3).x, dot + 0.002f);
}
