/*
 * Compares the array a component computes from a texture with the texture's own red channel, one
 * float per pixel, and checks its log.
 */
#include "core/framework/splat/down_sample.h"

#include "engine/assets/resources.h"
#include "engine/render/texture.h"
#include "tests/support/drawing_test.h"

using namespace engine;

using DownSampleTest = DrawingTest;

TEST_F(DownSampleTest, ReadsEveryPixelThroughItsKernel) {
    const Ref<Object> probe =
        Spawn(R"({"components": {"DownSample": {"cs": "DownSample", "source": "effects/heart"}}})");
    const std::vector<float>& data = probe->GetComponent<game::DownSample>()->data;

    const Image picture = resources::Find<Texture>("effects/heart")->ReadPixels();
    ASSERT_EQ(data.size(), picture.Pixels().size());
    // A red value of 128 must come out near 0.502; the tolerance is about half of one 1/255 step.
    for (std::size_t i = 0; i < data.size(); ++i) ASSERT_NEAR(data[i], picture.Pixels()[i].r / 255.0f, 0.002f) << i;
    EXPECT_EQ(Logged("Length 16384"), 1);
    EXPECT_EQ(Logged("Result1: "), 1);
}
