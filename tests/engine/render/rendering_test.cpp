/*
 * Draws small scenes through the real render device and checks the pixels that come back, the
 * number of draw calls and what the device keeps in memory. Most tests share a fixture with a 64
 * by 64 screen and an orthographic camera, add coloured squares and capture a frame. Capturing is
 * what draws, so copies on the device and the statistics are brought up to date by it, and the
 * order of captures and changes matters. Scene and overlay callbacks run during the drawing and
 * often read local variables that a test changes between frames.
 */
#include "tests/support/drawing_test.h"

#include "engine/assets/describe.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_copy.h"
#include "engine/render/gl/vertex_arrays.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr int kSide = 64;
constexpr int kMiddle = kSide / 2;

/// Two units wide, facing the camera.
Geometry Square() {
    // The corners run clockwise as the camera sees them, which makes this side the front. The
    // first triangle is the upper left half and the second the lower right.
    return {.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
            .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .indices = {0, 1, 2, 0, 2, 3}};
}

std::shared_ptr<Material> Paint(const Color& color) {
    auto material = Material::WithShader("Unlit");
    // Blending is chosen here from the alpha given. A later SetMainColor changes the colour but
    // leaves the material opaque or blended as it was.
    if (color.a < 1) material->ReadFields(Data::Parse(R"({"blend": "Alpha"})", "test"));
    material->SetMainColor(color);
    return material;
}

std::vector<DrawVertex> Quad(const Rect& r, const Color& color) {
    std::vector<DrawVertex> corners;
    // The texture coordinates run from 0 to 1 and so serve as shares of the rect: {8, 0, 8, 8}
    // gives corners from (8, 0) to (16, 8). Overlay callers give pixels, scene callers world
    // units.
    for (const Vec2& uv : Square().uvs) corners.push_back({{r.Min() + uv * r.Size(), 0}, uv, Pixel::From(color)});
    return corners;
}

/// A black view of the units from -2 to 2.
class RenderingTest : public DrawingTest {
protected:
    RenderingTest() { screen::SetSize({kSide, kSide}); }

    // Every square gets a mesh and a material of its own, so changing one leaves the others alone.
    // The object belongs to the world, and the caller gets a Ref to its renderer.
    template <class T = MeshRenderer>
    Ref<T> AddSquare(const Vec3& position, const Color& color, Geometry geometry = Square()) {
        const Ref<T> renderer = Object::Create("Square").AddComponent<T>();
        renderer->transform().SetPosition(position);
        renderer->SetMesh(std::make_shared<Mesh>(std::move(geometry)));
        renderer->SetMaterial(Paint(color));
        return renderer;
    }

    // Every call draws a whole frame, so a change made before it shows, and the counts in
    // DrawCalls afterwards are those of this frame.
    Pixel Middle() const { return Capture().At(kMiddle, kMiddle); }
    static int DrawCalls() { return Service<RenderDevice>().Statistics().drawCalls; }

    // An orthographic size of 2 is half the height of the view, so 64 pixels show 4 units, 16
    // pixels each, and a square at the origin covers pixels 16 to 48. As a member it is spawned
    // before the constructor's body sets the screen size.
    const Ref<Camera> camera = Spawn(R"({"position": [0, 0, -10], "components": {
        "Camera": {"isOrthographic": true, "orthographicSize": 2}}})")
                                   ->GetComponent<Camera>();
};

TEST_F(RenderingTest, EveryShaderCompiles) {
    const Ref<Renderer> square = AddSquare({}, kRed);
    for (const std::string& file : resources::List("Shaders", ".glsl")) {
        // Includes are pieces for other shaders and cannot be compiled alone.
        if (file.starts_with("Shaders/Include/")) continue;
        // Cuts off the folder up to the first slash, as WithShader takes names relative to it.
        square->SetMaterial(Material::WithShader(file.substr(file.find('/') + 1)));
        EXPECT_NO_THROW(Capture()) << file;
    }
    AddFile("Shaders/Broken.glsl", "void main() { nonsense; }");
    // A broken shader is not noticed here but when the frame is drawn, which is why Capture is the
    // call that throws.
    square->SetMaterial(Material::WithShader("Broken"));
    EXPECT_THROW(Capture(), DataError);
    // A failed compilation must leave the device able to draw the next frame.
    square->SetMaterial(Paint(kGreen));
    EXPECT_TRUE(IsNear(Middle(), kGreen));
}

TEST_F(RenderingTest, NearThingsHideFarOnesAndTransparentOnesBlendFromFarToNear) {
    // Added first although it is nearest, so blending in order of creation would give the wrong
    // colour.
    AddSquare({0, 0, -2}, kBlue.WithAlpha(0.5f));
    AddSquare({0, 0, 0}, kRed);
    AddSquare({0, 0, 1}, kWhite);
    AddSquare({0, 0, 2}, kWhite.WithAlpha(0.5f));
    OnDrawScene().Subscribe([](const Camera&, SceneTriangles& triangles) {
        std::vector<DrawVertex> quad = Quad({-1, -1, 2, 2}, kGreen.WithAlpha(0.5f));
        for (DrawVertex& corner : quad) corner.position.z = -1;
        triangles.Draw({}, {0, 0, -1}, 0, quad);
    });
    // Red under half green is (0.5, 0.5, 0), and half blue over that is (0.25, 0.25, 0.5). With
    // blue blended before green it would be (0.25, 0.5, 0.25). Both white squares lie behind the
    // red one and add nothing.
    EXPECT_TRUE(IsNear(Middle(), {0.25f, 0.25f, 0.5f, 1}));
}

TEST_F(RenderingTest, OnlyWhatTheCameraCanSeeIsDrawn) {
    // Spans x from 3 to 5, beyond the view's edge at 2. The next square lies behind the camera at
    // z = -10.
    AddSquare({4, 0, 0}, kRed);
    AddSquare({0, 0, -20}, kRed);
    AddSquare({}, kRed)->SetEnabled(false);
    AddSquare({}, kRed)->object().SetLayer(1);
    // The value is a mask and not a list: 1 sets bit 0, so layer 0 is seen and the square on layer
    // 1 is not.
    camera->layers = {1};
    const Ref<Renderer> seen = AddSquare({0, 0, 1}, kGreen);
    world->Step(true);
    EXPECT_EQ(DrawCalls(), 1);

    // Mirroring reverses the winding on the screen, so the choice of which side to leave out has
    // to turn with it.
    seen->transform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(IsNear(Middle(), kGreen)) << "a mirrored front";
    // The scale is still mirrored, so this also checks that the back of a mirrored square is left
    // out.
    seen->transform().SetLocalRotation(FromEuler({0, 180, 0}));
    EXPECT_TRUE(IsNear(Middle(), kBlack)) << "a back";
}

TEST_F(RenderingTest, SlotsDrawTheirSubMeshesAndExtraOnesTheLastAgain) {
    Geometry halves = Square();
    halves.subMeshStarts = {3};
    const Ref<Renderer> square = AddSquare({}, kRed, halves);
    square->AddMaterial(Paint(kGreen));
    // A third material for two sub-meshes draws the last one again, here as a tint over the green
    // half.
    square->AddMaterial(Paint(kBlue.WithAlpha(0.5f)));
    const Image picture = Capture();
    // Row 0 is the bottom of the picture, so this pixel lies in the upper left half and the next
    // in the lower right.
    EXPECT_TRUE(IsNear(picture.At(kMiddle - 8, kMiddle + 8), kRed));
    EXPECT_TRUE(IsNear(picture.At(kMiddle + 8, kMiddle - 8), {0, 0.5f, 0.5f, 1}));
}

TEST_F(RenderingTest, ChangesAfterTheFirstDrawingShow) {
    Geometry sliding = Square();
    // Moves the two right corners from x = 1 to -0.5, so at full weight the square ends left of
    // the middle.
    sliding.blendShapes = {{"Shrink", {{2, {-1.5f, 0, 0}}, {3, {-1.5f, 0, 0}}}}};
    const auto square = AddSquare<SkinnedMeshRenderer>({}, kWhite, sliding);
    const auto texture = std::make_shared<Texture>(Image({1, 1}, Pixel::From(kRed)));
    square->OwnMaterial()->SetMainTexture(texture);
    EXPECT_TRUE(IsNear(Middle(), kRed));

    // The size changes along with the colour, so the device copy made by the frame before cannot
    // simply be kept.
    texture->SetPixels(Image({2, 2}, Pixel::From(kWhite)));
    EXPECT_TRUE(IsNear(Middle(), kWhite));
    sliding.colors.assign(sliding.positions.size(), kBlue.ToVector());
    // The mesh was drawn already, so its device copy has to be replaced, now with a colour for
    // each vertex.
    square->GetMesh()->SetGeometry(sliding);
    EXPECT_TRUE(IsNear(Middle(), kBlue));
    square->SetBlendShapeWeight("Shrink", 1);
    EXPECT_TRUE(IsNear(Middle(), kBlack));
}

TEST_F(RenderingTest, PicturesLetGoOfOnTheDeviceComeBackWhenDrawnAgainAndRenderTexturesStay) {
    AddFile("Pictures/Green.png", Image({2, 2}, Pixel::From(kGreen)).ToPng());
    // The three textures differ in where their pixels can come from again: a file, the memory of
    // the program, or nowhere but the device.
    const std::shared_ptr<Texture> loaded = Texture::Import("Pictures/Green");
    const auto held = std::make_shared<Texture>(Image({1, 1}, Pixel::From(kRed)));
    const auto drawn = std::make_shared<RenderTexture>(IVec2(2));
    drawn->Clear(kBlue);
    const Ref<Renderer> square = AddSquare({}, kWhite);
    const auto showing = [&](const std::shared_ptr<Texture>& texture) {
        square->OwnMaterial()->SetMainTexture(texture);
        return Middle();
    };
    EXPECT_TRUE(IsNear(showing(loaded), kGreen));
    EXPECT_TRUE(IsNear(showing(held), kRed));
    const std::size_t before = gl::TextureCopy::BytesOfPictures();

    // The first argument is a budget in bytes, the second protects what was drawn lately. With 1
    // the pictures stay even at a budget of 0; with 0 the budget alone decides.
    gl::TextureCopy::FitInto(0, 1);
    EXPECT_GT(gl::TextureCopy::BytesOfPictures(), 0u) << "what the last frame drew stays";
    gl::TextureCopy::FitInto(before, 0);
    EXPECT_EQ(gl::TextureCopy::BytesOfPictures(), before) << "within the budget, nothing goes";
    gl::TextureCopy::FitInto(0, 0);
    EXPECT_EQ(gl::TextureCopy::BytesOfPictures(), 0u);

    EXPECT_TRUE(IsNear(showing(loaded), kGreen));
    EXPECT_TRUE(IsNear(showing(held), kRed));
    // The render texture's only pixels are on the device, so it must neither be let go of nor
    // count among the pictures, whose total has just been 0.
    EXPECT_TRUE(IsNear(drawn->ReadPixels().At(1, 1), kBlue));
}

TEST_F(RenderingTest, MeshesLetGoOfOnTheDeviceAreReadAgainForTheirNextCopyAndLetGoOfAgain) {
    const Ref<Renderer> square = AddSquare({}, kRed);
    const Mesh& mesh = *square->GetMesh();
    int reads = 0;
    // From here on the mesh has no geometry in memory and needs the reader for its first device
    // copy.
    square->GetMesh()->Unload([&] {
        ++reads;
        return Square();
    });
    EXPECT_TRUE(IsNear(Middle(), kRed));
    EXPECT_EQ(reads, 1);
    const std::size_t before = gl::BytesOfMeshes();
    ASSERT_GT(before, 0u);

    gl::FitMeshesInto(0, 1);
    EXPECT_EQ(gl::BytesOfMeshes(), before) << "what the last frame drew stays";
    gl::FitMeshesInto(before, 0);
    EXPECT_EQ(gl::BytesOfMeshes(), before) << "within the budget, nothing goes";
    gl::FitMeshesInto(0, 0);
    EXPECT_EQ(gl::BytesOfMeshes(), 0u);
    // Neither the geometry nor a device copy is left, just the reader.
    EXPECT_TRUE(mesh.HoldsNothing());

    EXPECT_TRUE(IsNear(Middle(), kRed));
    // The second frame draws from the device copy made by the first, so reads goes up by one and
    // not by two.
    EXPECT_TRUE(IsNear(Middle(), kRed));
    EXPECT_EQ(reads, 2) << "read once for the new copy";
    EXPECT_EQ(gl::BytesOfMeshes(), before);
    // The device copy counts as something held, although the geometry itself is gone again, as the
    // next read shows.
    EXPECT_FALSE(mesh.HoldsNothing());
    mesh.GetGeometry();
    EXPECT_EQ(reads, 3) << "the geometry was let go of once the device had it";
}

TEST_F(RenderingTest, ProgramsLetGoOfAreCompiledAgainWithTheirValuesAndPictures) {
    const Ref<Renderer> square = AddSquare({}, kRed);
    square->OwnMaterial()->SetMainTexture(std::make_shared<Texture>(Image({1, 1}, Pixel::From(kWhite))));
    EXPECT_TRUE(IsNear(Middle(), kRed));
    const std::size_t before = gl::Program::Count();
    ASSERT_GT(before, 0u);

    gl::Program::FitInto(0, 1);
    EXPECT_EQ(gl::Program::Count(), before) << "what the last frame drew with stays";
    // Draws with the program once more, so that its age starts again before the next call asks for
    // it.
    Capture();
    gl::Program::FitInto(0, 1);
    EXPECT_EQ(gl::Program::Count(), before) << "a program drawn with again counts as drawn lately";
    gl::Program::FitInto(before, 0);
    EXPECT_EQ(gl::Program::Count(), before) << "within the budget, nothing goes";
    gl::Program::FitInto(0, 0);
    EXPECT_EQ(gl::Program::Count(), 0u);

    // A newly linked program starts with its uniforms at zero, so the colour and the texture have
    // to be sent again although the material did not change.
    EXPECT_TRUE(IsNear(Middle(), kRed));
    square->OwnMaterial()->SetMainTexture(std::make_shared<Texture>(Image({1, 1}, Pixel::From(kBlue))));
    // Red times the old white picture would still be red, so black proves that the new picture
    // arrived.
    EXPECT_TRUE(IsNear(Middle(), kBlack)) << "red times blue";
    square->OwnMaterial()->SetMainColor(kWhite);
    EXPECT_TRUE(IsNear(Middle(), kBlue));
    // Later frames use the programs compiled anew and add no others.
    EXPECT_EQ(gl::Program::Count(), before);
}

TEST_F(RenderingTest, BlitsAndReadBackKeepTheRowsOfLoadedPictures) {
    Image image({2, 2}, {9, 8, 7, 0});
    // A single pixel off the diagonal differs, so turning the rows over would move it to (1, 1)
    // and be noticed.
    image.At(1, 0) = {255, 128, 0, 64};
    RenderTexture first({2, 2});
    // A render texture that nothing was drawn into reads as blank pixels.
    EXPECT_EQ(first.ReadPixels().Pixels(), Image({2, 2}).Pixels());
    Blit(Texture(image), first);
    // The other pixels have colour under an alpha of 0, which would be lost if the copy were
    // blended.
    EXPECT_EQ(first.ReadPixels().Pixels(), image.Pixels());

    RenderTexture second({2, 2});
    Blit(first, second, *Paint(kGreen));
    // Each channel is multiplied by green's (0, 1, 0, 1), so 255, 128, 0, 64 becomes 0, 128, 0,
    // 64.
    EXPECT_EQ(second.ReadPixels().At(1, 0), (Pixel{0, 128, 0, 64}));
    second.Release();
    EXPECT_EQ(second.ReadPixels().Pixels(), Image({2, 2}).Pixels());
}

TEST_F(RenderingTest, FloatTexturesHoldNumbersBeyondOneAndFullFloatsHoldThemExactly) {
    // 70000 is above 65504, the largest half float, so blue is compared for the full floats alone.
    const Color value{0.1234567f, 3.5f, 70000, 1};
    RenderTexture half({2, 2}, RenderTexture::Format::HalfFloats);
    RenderTexture full({2, 2}, RenderTexture::Format::Floats);
    half.Clear(value);
    full.Clear(value);
    EXPECT_EQ(full.ReadValues().front(), Vec4(value.r, value.g, value.b, value.a));
    const Vec4 halved = half.ReadValues().front();
    EXPECT_NE(halved.x, value.r);  // A half float has eleven bits.
    // Near 0.123 half floats lie about 0.00006 apart, so rounding is off by no more than half of
    // that.
    EXPECT_NEAR(halved.x, value.r, 1e-4);
    // 3.5 needs few bits and is exact even as a half float.
    EXPECT_EQ(halved.y, 3.5f);
}

TEST_F(RenderingTest, AMaskHoldsOnlyAlphaAndDrawsBlackUntilItIsGivenPixels) {
    const std::shared_ptr<Texture> mask = Texture::Mask({3, 2});
    Image part({2, 2}, {200, 100, 50, 77});
    part.At(0, 1).a = 255;
    // The part's left column lands in column 2, the mask's last, which gives the alphas 77 below
    // and 255 above. The colours are dropped.
    mask->Paste(part, {2, 0});  // Half of it falls outside.
    const auto expected = [](std::uint8_t corner, std::uint8_t top) {
        Image image({3, 2});
        image.At(2, 0).a = corner;
        image.At(2, 1).a = top;
        return image.Pixels();
    };
    EXPECT_EQ(mask->ReadPixels().Pixels(), expected(77, 255));
    RenderTexture drawn({3, 2});
    Blit(*mask, drawn);
    EXPECT_EQ(drawn.ReadPixels().Pixels(), expected(77, 255));

    // Shifted down by one, the part's upper row lands in row 0 and its lower row falls outside.
    // The 255 in row 1 stays from the first paste.
    mask->Paste(part, {2, -1});
    EXPECT_EQ(mask->ReadPixels().Pixels(), expected(255, 255));
    Blit(*mask, drawn);
    EXPECT_EQ(drawn.ReadPixels().Pixels(), expected(255, 255)) << "a paste reaches the device";

    // The full pixels replace the mask, and with it both its size and its kind.
    mask->SetPixels(part);
    Blit(*mask, drawn);
    // The two pixel wide picture is stretched over three, so the middle column falls between two
    // pixels. Both have the same colour in row 0, so the result is exact.
    EXPECT_EQ(drawn.ReadPixels().At(1, 0), (Pixel{200, 100, 50, 77})) << "its device copy shows colour again";
}

TEST_F(RenderingTest, APhotoIsTakenInAnUndrawnFrameSmoothAndWithoutHoles) {
    const Ref<Renderer> square = AddSquare({0, 1, 0}, kRed);
    // The material was made opaque by Paint and stays so. The alpha of 0 would leave a hole in the
    // photo if it were kept.
    square->OwnMaterial()->SetMainColor(kRed.WithAlpha(0));
    square->transform().SetLocalRotation(FromEuler({0, 0, 10}));
    // A disabled camera takes no part in ordinary frames, so the picture can come only from the
    // call to Render.
    camera->SetEnabled(false);
    camera->target = std::make_shared<RenderTexture>(IVec2(32));
    camera->Render();

    const Image photo = camera->target->ReadPixels();
    // The photo has 8 pixels to a unit, so the square's centre at y = 1 is in row 24, and row 8 is
    // y = -1, below the square.
    EXPECT_TRUE(IsNear(photo.At(16, 24), kRed));
    EXPECT_TRUE(IsNear(photo.At(16, 8), kBlack));
    // Without smoothing, each pixel would be fully red or black. The tilted edges must give more
    // than 15 pixels in between.
    EXPECT_GT(std::ranges::count_if(photo.Pixels(), [](Pixel p) { return p.r > 40 && p.r < 215; }), 15);
}

TEST_F(RenderingTest, TheOverlayIsBatchedAndClippedAndCanReplaceTheScene) {
    AddSquare({}, kRed);
    bool covers = false;
    OnDrawOverlay().Subscribe([&covers](Overlay& overlay) {
        if (covers) overlay.CoverScreen();
        overlay.Draw({}, Quad({0, 0, 8, 8}, kGreen));
        overlay.Draw({}, Quad({8, 0, 8, 8}, kWhite));
        overlay.Draw({.scissor = Rect{kMiddle, kMiddle, 4, 4}}, Quad({0, 0, kSide, kSide}, kBlue.WithAlpha(0.5f)));
    });
    Capture();  // Its scissor must not outlast it.
    const Image picture = Capture();
    // The scene's square is one draw, the green and white quads share a style and make the second,
    // and the clipped quad is the third.
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_TRUE(IsNear(picture.At(7, 7), kGreen));
    EXPECT_TRUE(IsNear(picture.At(kMiddle, kMiddle), {0.5f, 0, 0.5f, 1}));
    // One pixel left of the scissor the blue quad must not show, though its corners span the whole
    // screen.
    EXPECT_TRUE(IsNear(picture.At(kMiddle - 1, kMiddle), kRed));

    covers = true;
    Capture();
    // Covering the screen leaves out the square and keeps the two overlay draws.
    EXPECT_EQ(DrawCalls(), 2);
}

TEST_F(RenderingTest, SceneBatchesOfOneStyleThatFollowEachOtherAreOneDraw) {
    // Three quads, drawn from far to near, whatever order they are listed in.
    const struct {
        // isSplit gives the middle quad a texture of its own, which parts the other two: three
        // draws instead of one.
        bool isSplit, isListedNearFirst;
        int draws;
    } cases[] = {{false, false, 1}, {true, false, 3}, {false, true, 1}};
    bool isSplit = false, isListedNearFirst = false;
    OnDrawScene().Subscribe([&](const Camera&, SceneTriangles& triangles) {
        const Color colors[] = {kBlue, kGreen, kRed};
        for (int n = 0; n < 3; ++n) {
            // Listed near first, i runs 2, 1, 0, so the quads must be sorted before they are
            // joined.
            const int i = isListedNearFirst ? 2 - n : n;
            std::vector<DrawVertex> quad = Quad({-1, -1, 2, 2}, colors[i]);
            const DrawStyle style{.texture = i == 1 && isSplit ? std::make_shared<Texture>(Image({1, 1})) : nullptr};
            // All corners lie at z = 0, so it is the point given here, at z = 0, -1 and -2, that
            // decides the order. Red is nearest and must be drawn last.
            triangles.Draw(style, {0, 0, -1.0f * i}, 0, quad);
        }
    });
    for (const auto& each : cases) {
        isSplit = each.isSplit;
        isListedNearFirst = each.isListedNearFirst;
        EXPECT_TRUE(IsNear(Middle(), kRed)) << isSplit << isListedNearFirst;
        EXPECT_EQ(DrawCalls(), each.draws) << isSplit << isListedNearFirst;
    }
}

TEST_F(RenderingTest, WhatTheOverlayHidesWhollyIsNotDrawn) {
    AddSquare({}, kRed);  // Pixels 16 to 48 both ways.
    const struct {
        std::vector<Rect> hidden;
        int draws;
    } cases[] = {
        {{}, 1},
        {{{8, 8, 48, 48}}, 0},
        {{{8, 8, 24, 48}, {32, 8, 24, 48}}, 0},
        {{{8, 8, 48, 20}, {8, 28, 48, 30}}, 0},
        {{{8, 8, 24, 48}, {32, 9, 24, 48}}, 1},
        {{{8, 8, 24, 48}, {40, 8, 24, 48}}, 1},
        {{{15, 15, 34, 34}}, 1},
    };
    std::vector<Rect> hidden;
    OnDrawOverlay().Subscribe([&hidden](Overlay& overlay) {
        for (const Rect& rect : hidden) overlay.HideScene(rect);
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        hidden = cases[i].hidden;
        Capture();
        EXPECT_EQ(DrawCalls(), cases[i].draws) << "case " << i;
    }
}

// Uses the plain DrawingTest, since the scene brings its own camera in the child Eye.
TEST_F(DrawingTest, TheKitchenHasTheColoursOfItsPalette) {
    Spawn(R"({"extends": "Kitchen/Room", "children": {
        "Eye": {"position": [0, 12.6, -14.2], "lookAt": [0, 0.66, 0.35], "components": {"Camera": {}}}}})");
    screen::SetSize({135, 240});
    const Image picture = Capture();
    // Column 67 is the middle of 135. Row 12 is near the bottom of the picture, where the part of
    // the room closest to the camera shows.
    EXPECT_TRUE(IsNear(picture.At(67, 12), Color::Hex(0xA5E6D6), 12)) << "the counter";
    EXPECT_TRUE(IsNear(picture.At(67, 50), Color::Hex(0xF4D5A5), 12)) << "the board";
}

}  // namespace
