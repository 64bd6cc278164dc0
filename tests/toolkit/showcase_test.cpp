/*
 * Draws outlined shapes, a road and a line made with the pointer, then checks the colours of
 * chosen pixels. The fixture sets the screen size, the content files and the static settings of
 * the road before it spawns the scene. The test names its points in world units, and the main
 * camera turns them into pixels of the captured picture.
 */
#include <cstdlib>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/material.h"
#include "tests/support/drawing_test.h"
#include "toolkit/path/line_tool.h"
#include "toolkit/road/road_mesh_maker.h"

using namespace engine;
using namespace game;

namespace {

// The same colour as the camera's background in the scene below, so a pixel of this colour means
// that nothing was drawn there. The two have to change together.
constexpr Color kPaper = Color::Hex(0xFFF4EC);

// The orthographic size is half the height in view: on a screen of 540 by 960, y runs from -16 to
// 16 and x from -9 to 9.
constexpr std::string_view kScene = R"({"children": {
    "Camera": {"position": [0, 0, -30],
        "components": {"Camera": {"isOrthographic": true, "orthographicSize": 16, "background": "#FFF4EC"}}},
    "Circle": {"extends": "Shape", "position": [-5.5, 12.5, 0],
        "components": {"ShapeTool": {"shapeType": "Circle", "circleRadius": 2, "circleSegments": 40}}},
    "Loose": {"extends": "Shape", "position": [0, 12.5, 0],
        "components": {"ShapeTool": {"shapeType": "Circle", "circleRadius": 2, "circleSegments": 6, "lineOnlyOutline": true}}},
    "Oblong": {"extends": "Shape", "position": [5.5, 12.5, 0], "components": {"ShapeTool": {"shapeType": "Polygon",
        "points": [{"position": [-2, -1.5]}, {"position": [-2, 1.5]}, {"position": [2, 1.5]}, {"position": [2, -1.5]}]}}},
    "Dart": {"extends": "Shape", "position": [-4, 7, 0], "components": {"ShapeTool": {"shapeType": "Polygon",
        "points": [{"position": [-3, -2]}, {"position": [-1.5, 0]}, {"position": [-3, 2]}, {"position": [3, 0]}]}}},
    "Heart": {"extends": "Shape", "position": [4, 7, 0], "components": {"ShapeTool": {"shapeType": "Polygon",
        "meshResolution": 20, "points": [
            {"position": [0, -2], "pointType": "BrokenBezier", "handles": [[2.2, 1.5], [-2.2, 1.5]]},
            {"position": [0, 1], "pointType": "BrokenBezier", "handles": [[-0.7, 1.2], [0.7, 1.2]]}]}}},
    "Road": {"position": [0, -2, 0], "rotation": [-40, 0, 0], "components": {"RoadMeshMaker": {}, "LineTool": {"shapePoints": [
        {"position": [-7.5, 0, 5], "rot": [0, 90, 0], "twists": 1, "handleDistances": [2, 2]},
        {"position": [4, 0, 5], "rot": [0, 90, 0], "handleDistances": [2, 2]},
        {"position": [4, 0, -3], "rot": [0, 270, 0], "handleDistances": [2, 1]},
        {"position": [0, 0, -3], "rot": [0, 270, 0], "isGap": true, "handleDistances": [1, 0.5]},
        {"position": [-3, 0, -3], "rot": [0, 270, 0], "handleDistances": [0.5, 1]},
        {"position": [-7.5, 0, -5], "rot": [0, 240, 0]}]}}},
    "Board": {"components": {"LinesController": {"lineTemplate": "@Line"}}}}})";

}  // namespace

/// Set GLOW_SHOWCASE to a folder to keep the pictures.
class ToolkitShowcaseTest : public DrawingTest {
protected:
    ToolkitShowcaseTest() {
        screen::SetSize({540, 960});
        // The scene extends Shape and names @Line, so both files have to be there before it is
        // spawned.
        AddFile("Shape.json", R"({"components": {"ShapeTool":
            {"outlineMaterial": "Materials/Shape", "outlineColor": "#E0508C", "outlineThickness": 0.3}}})");
        AddFile("Line.json",
                R"({"components": {"LineRenderer": {"width": 0.25, "color": "#3CB89A"}, "LineController": {}}})");

        const RoadMeshMaker::Profile slab{{{1, 0, 0}}, {{-1, 0, 0}}, {{-1, -0.4f, 0}}, {{1, -0.4f, 0}}};
        // One strip for each side of the slab, from a corner to the next. The remainder joins
        // corner 3 to corner 0.
        for (int i = 0; i < 4; ++i) RoadMeshMaker::meshDataList().push_back({{slab[i], slab[(i + 1) % 4]}});
        RoadMeshMaker::meshDataListGlobal() = slab;
        RoadMeshMaker::meshMaterial() = Material::WithShader("Toy");
        RoadMeshMaker::meshMaterial()->SetMainColor(Color::Hex(0x7C9BF8));
        LineTool::partsPrUnit() = 4;
        scene = Spawn(kScene);
    }

    // The picture is returned whether or not it is saved, so the checks do not depend on the
    // variable.
    Image Shoot(const std::string& name) const {
        const Image picture = Capture();
        if (const char* keep = std::getenv("GLOW_SHOWCASE")) picture.SavePng(std::string(keep) + "/" + name + ".png");
        return picture;
    }

    // The point must be in the camera's view, and the picture must have the size of the screen.
    static Pixel At(const Image& picture, const Vec3& point) {
        const IVec2 pixel = Camera::Main()->WorldToScreen(point);
        return picture.At(pixel.x, pixel.y);
    }

    Ref<Object> scene;
};

TEST_F(ToolkitShowcaseTest, OutlinesARoadAndAFreehandLineAreDrawn) {
    // Drifts to the right by 0.6 for each unit of t, while the sine moves x by up to 1.3, more
    // than the drift. So the line runs backwards for part of each turn and crosses itself.
    const auto loops = [](float t) { return Vec3(t * 0.6f - 7 + 1.3f * std::sin(t), -12 + 2 * std::cos(t), 0); };
    Press(Camera::Main()->WorldToScreen(loops(0)));
    for (float t = 0; t < 24; t += 0.15f) MoveTo(Camera::Main()->WorldToScreen(loops(t)));
    // Nothing shows along the path until the pointer is released; the same point is checked again
    // afterwards.
    EXPECT_TRUE(IsNear(At(Capture(), loops(3)), kPaper));
    Release();

    const Image picture = Shoot("toolkit");
    EXPECT_TRUE(IsNear(At(picture, loops(3)), Color::Hex(0x3CB89A)));
    // One point on each outline, in the order of the scene. The hexagon has the middle of a side
    // to its right, at 2 * cos 30° = 1.73, not a corner at 2. The dart's upper edge runs from (-7,
    // 9) to (-1, 7), so it passes through (-4, 8).
    for (const Vec2& onOutline : {Vec2(-3.5f, 12.5f), {1.73f, 12.5f}, {7.5f, 12.5f}, {-4, 8}, {4, 5.05f}}) {
        EXPECT_TRUE(IsNear(At(picture, {onOutline, 0}), Color::Hex(0xE0508C), 6)) << onOutline.x;
    }
    // The centre of the circle: the outline is drawn without a filling.
    EXPECT_TRUE(IsNear(At(picture, {-5.5f, 12.5f, 0}), kPaper));

    const Ref<LineTool> road = scene->GetComponentInChildren<LineTool>();
    const auto halfWayAlong = [&](int segment) {
        return road->TransformPoint(road->GetPointAtNormalizedDistance(segment, 0.5f));
    };
    // Six points make five segments. The fourth point has isGap set, so only segment 3 shows paper
    // half way along.
    for (int segment = 0; segment < 5; ++segment) {
        EXPECT_EQ(static_cast<bool>(IsNear(At(picture, halfWayAlong(segment)), kPaper)), segment == 3) << segment;
    }

    Camera::Main()->background = kBlack;
    // Taken after the background has changed, so that the debug lines are all that differs between
    // the two pictures.
    const Image plain = Capture();
    DebugLines::SetVisible(true);
    EXPECT_NE(Shoot("gizmos").Pixels(), plain.Pixels());
}
