/*
 * Draws the world without a display and compares its pixels with expected colours. The graphics
 * context opens at the first StartDrawing and stays open for later tests, and Capture then asks
 * the render device for the screen.
 */
#include "tests/support/drawing_test.h"

#include <fmt/core.h>

#include "engine/render/device.h"
#include "engine/render/graphics_context.h"

using namespace engine;

namespace {

/// One context serves all the tests of a process, as opening it takes longer than most of them.
class Graphics : public testing::Environment {
public:
    GraphicsContext& Context() { return context ? *context : context.emplace(); }
    void TearDown() override { context.reset(); }

private:
    std::optional<GraphicsContext> context;
};

// The test framework owns this object and calls TearDown after the last test, so the context
// closes before static objects are destroyed.
Graphics* const kGraphics = static_cast<Graphics*>(testing::AddGlobalTestEnvironment(new Graphics));

std::string Spelled(Pixel pixel) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace

void DrawingTest::StartDrawing() {
    kGraphics->Context().Attach();
}

Image DrawingTest::Capture() const {
    return Service<RenderDevice>().CaptureScreen();
}

testing::AssertionResult IsNear(Pixel actual, const Color& expected, int tolerance) {
    const Vec4 off = glm::abs(actual.ToColor().ToVector() - expected.ToVector()) * 255.0f;
    // The half step covers an expected colour that is no whole step: 0.25 is 63.75 of 255, so a
    // pixel of 64 passes even at tolerance 0.
    if (std::max({off.x, off.y, off.z, off.w}) <= tolerance + 0.5f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Spelled(actual) << " is not near " << Spelled(Pixel::From(expected));
}
