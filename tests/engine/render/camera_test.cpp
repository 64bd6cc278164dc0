/*
 * Checks the camera's conversions between world, viewport and screen, how the view adapts to the
 * shape of the screen, and which camera counts as the main one. Conversions are compared by going
 * there and back, and with the matrices themselves. The screen size is shared state that the tests
 * change between conversions.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"
#include "engine/render/render_texture.h"
#include "tests/support/world_test.h"

using namespace engine;

namespace {

using CameraTest = WorldTest;

constexpr std::string_view kCamera = R"({"position": [1, 12, -14], "lookAt": [0, 1, 0], "components": {"Camera": {}}})";

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    const Ref<Camera> camera = Spawn(kCamera)->GetComponent<Camera>();
    EXPECT_TRUE(IsNear(Vec2(camera->WorldToViewport({0, 1, 0})), Vec2(0.5f)));

    const Vec3 point(1.5f, 0.5f, 2);
    for (const auto& [isOrthographic, tall] : {std::pair(false, false), {true, false}, {false, true}, {true, true}}) {
        camera->isOrthographic = isOrthographic;
        // A tall screen that shows its extra height above the frame shifts the view off the camera's axis.
        screen::SetSize(tall ? IVec2(540, 1200) : IVec2(540, 960));
        camera->extraHeightAbove = tall ? 1 : 0.5f;
        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_GT(onScreen.x, screen::Width() / 2);
        // The third component of onScreen carries the depth, without which the way back would give
        // a line and not a point.
        EXPECT_TRUE(IsNear(camera->ScreenToWorld(onScreen), point, 1e-3f));

        const Ray ray = camera->ScreenRay(onScreen);
        EXPECT_TRUE(IsNear(ray.At(Distance(ray.origin, point)), point, 1e-3f));

        // Dividing by w gives -1 to 1, and half of that plus 0.5 gives the viewport's 0 to 1, so
        // 0.2 becomes 0.6.
        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
        EXPECT_TRUE(IsNear(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera->WorldToViewport(point))));
    }
}

TEST_F(CameraTest, ATallerScreenKeepsTheWidthOfTheViewAndAWiderOneItsHeight) {
    const Ref<Camera> camera = Spawn(kCamera)->GetComponent<Camera>();
    const auto seenOn = [&](IVec2 size) {
        screen::SetSize(size);
        return camera->WorldToViewport({2, 3, 0});
    };
    const Vec3 framed = seenOn({540, 960});
    EXPECT_NEAR(seenOn({540, 1200}).x, framed.x, 1e-5f);
    EXPECT_NEAR(seenOn({960, 960}).y, framed.y, 1e-5f);

    // Shown above the frame, the extra height leaves what was framed as far from the bottom of the screen in pixels.
    camera->extraHeightAbove = 1;
    // A point at 0.6 of 960 is 576 pixels from the bottom, and stays there at 0.48 of 1200.
    EXPECT_NEAR(seenOn({540, 1200}).y * 1200, framed.y * 960, 1e-2f);
    EXPECT_NEAR(seenOn({540, 960}).y, framed.y, 1e-5f);
    camera->extraHeightAbove = 0;
    // Now the extra height lies below, so the distance from the top stays: 0.6 of 960 is 384
    // pixels down, which is 0.68 of 1200.
    EXPECT_NEAR((1 - seenOn({540, 1200}).y) * 1200, (1 - framed.y) * 960, 1e-2f);
}

TEST_F(CameraTest, ThePhotoCameraIsNeverTheMainOne) {
    Spawn(R"({"components": {"Camera": {"isMain": false}}})");
    Spawn(kCamera)->GetComponent<Camera>()->target = std::make_shared<RenderTexture>(IVec2(8));
    // Both cameras above are alive here, yet one has isMain off and the other draws into a target,
    // so neither counts.
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> main = Spawn(kCamera)->GetComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
}

}  // namespace
