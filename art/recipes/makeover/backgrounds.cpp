// What the avatar can be photographed against. Each is 1000 units square; she hides the middle and the lower half of
// it, and a tall screen repeats its top and bottom rows.

#include "art/baker/recipe.h"
#include "art/toolkit/mesh/gltf.h"
#include "art/toolkit/mesh/shapes.h"
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

constexpr float kHalf = 500;
// 1000 units make a picture of 448 pixels square.
constexpr float kPixelsPerUnit = 0.448f;
constexpr float kSoft = 3;  ///< They are a little out of focus.

Painter Sky(Ink ink) {
    Painter painter(Vec2(2 * kHalf), kPixelsPerUnit);
    // The box runs 20 units past the picture on each side, so its edge never shows.
    painter.Fill(Box({}, Vec2(kHalf + 20), 0), ink);
    return painter;
}

/// The `i`th of some points strewn evenly over the picture.
Vec2 Strewn(int i) {
    // Adding a fixed irrational-like step and keeping the fraction spreads any number of points
    // without clumps, and the same `i` gives the same place each time. Points stay 60 units from
    // the edge: i = 0 gives fractions 0.7549 and 0.5698, which land at about (224, 61).
    return (glm::fract(Vec2(0.7549f, 0.5698f) * (i + 1.0f)) * 2.0f - 1.0f) * (kHalf - 60);
}

Shape Cloud(Vec2 at, float size) {
    // Drawn at unit size, with the flat base reaching 1 to each side, so `size` becomes half the
    // cloud's width and `at` the middle of its base.
    const Shape heaps = Circle({-0.5f, 0.18f}, 0.34f) | Circle({0, 0.36f}, 0.46f) | Circle({0.52f, 0.16f}, 0.3f);
    return (heaps | Pill({}, {1, 0.22f})).Scaled(size).Moved(at);
}

Shape Swell(float y, float height, float length) {
    // Fills from the wave down to 40 units below the picture. Adding y inside the sine shifts the
    // wave, so swells at different heights do not run in step. The value is a height and not a
    // true distance, which is close enough while height / length is small, as with 14 / 70.
    return Shape([=](Vec2 p) { return std::max(p.y - y - height * std::sin(p.x / length + y), -kHalf - 40 - p.y); });
}

Painter Rainbow() {
    Painter painter = Sky({0x6CC4FA, 0xDCF4FF});
    float radius = 400;
    for (const std::uint32_t band : {0xFF8CA8, 0xFFB880, 0xFFE67C, 0x90E8B0, 0x88C8FF, 0xBCA0F8}) {
        // The circles are cut off at -90, which leaves bare ends for the clouds to cover. The
        // radii run from 400 down to 250.
        painter.Fill(Circle({0, -10}, radius).Edge(17) & Above(-90), band, 1, kSoft);
        radius -= 30;
    }
    // Each is x, y and size. The first two sit at 330 to either side, over the feet of the bands,
    // so they have to be painted after them.
    for (const Vec3& cloud : {Vec3(-330, -100, 190),
                              {330, -100, 190},
                              {-370, 350, 80},
                              {360, 380, 64},
                              {-120, -380, 300},
                              {300, -360, 220},
                              {-400, -340, 180}}) {
        painter.Fill(Cloud(Vec2(cloud), cloud.z), {0xFFFFFF, 0xE4E4FF}, 1, kSoft);
    }
    return painter;
}

void PaintPalm(Painter& painter, Vec2 foot, Vec2 crown) {
    // The middle point is straight above the foot, so the trunk rises upright and then leans
    // towards the crown.
    painter.Fill(Stroke(SplinePath({foot, {foot.x, (foot.y + crown.y) / 2}, crown}), 13), {0x9A4C88, 0x7A3C80}, 1,
                 kSoft);
    // The leaves leave out the directions from 220 to 325 degrees, where the trunk comes up.
    for (const float degrees : {-35.0f, 0.0f, 35.0f, 75.0f, 115.0f, 150.0f, 185.0f, 220.0f}) {
        painter.Fill(Leaf(crown, crown + Direction(degrees) * Vec2(150, 115), 20), {0xA04C98, 0x7A3C88}, 1, kSoft);
    }
}

Painter Sunset() {
    Painter painter = Sky({0xB07CE8, 0xFF8CA0});
    painter.Fill(Box({0, -60}, {900, 170}, 0), 0xFFC478, 1, 260);
    // The sun reaches down to -210. The sea, painted next, covers it below the horizon at -70, so
    // this order matters.
    painter.Fill(Circle({0, 60}, 300), 0xFFF0B0, 0.5f, 80).Fill(Circle({0, 60}, 270), {0xFFF4B8, 0xFFC070}, 1, kSoft);
    painter.Fill(Cloud({-90, 400}, 80) | Cloud({160, 350}, 56), {0xFFE0EC, 0xFFB4D0}, 0.9f, kSoft);
    // With no height the swell is a flat horizon. The length then has no effect, but it must not
    // be zero because it divides.
    painter.Fill(Swell(-70, 0, 1), {0x78D8E8, 0x58A0E8}, 1, kSoft);
    for (int i = 0; i < 30; ++i) {
        // Scaling by 0.24 squeezes the strewn heights into 106 units either side of -190, so the
        // glints stay between the horizon and the beach.
        painter.Fill(Pill({Strewn(i).x, -190 + 0.24f * Strewn(i).y}, {26 + 30 * Hash(i), 4}), 0xFFF4D8, 0.7f, kSoft);
    }
    // The sand starts 25 units below the white swell and is painted over it, which leaves a strip
    // of foam.
    painter.Fill(Swell(-310, 14, 70), 0xFFFFFF, 0.9f, kSoft).Fill(Swell(-335, 12, 70), {0xFFE4B8, 0xFFCCA0}, 1, kSoft);
    PaintPalm(painter, {-400, -400}, {-310, 270});
    PaintPalm(painter, {410, -400}, {340, 170});
    return painter;
}

Painter Starlight() {
    Painter painter = Sky({0x3C3498, 0xC078D8});
    painter.Fill(Circle({0, 70}, 230), 0xC8A8FF, 0.6f, 200);
    for (int i = 0; i < 90; ++i) painter.Fill(Circle(Strewn(i * 3), 2 + 2 * Hash(i)), 0xFFFFFF, 0.8f, 2);
    for (int i = 0; i < 26; ++i) {
        painter.Fill(Star(10 + 12 * Hash(i + 5)).Turned(70 * Hash(i)).Moved(Strewn(i)), 0xFFE48A, 1, 2);
    }
    painter.Fill(Circle({-210, 330}, 70), 0xFFF0C0, 0.3f, 60);
    // One disc less another, shifted up and to the right, leaves a crescent. Its glow goes down
    // first.
    painter.Fill(Circle({-210, 330}, 72) - Circle({-176, 352}, 62), {0xFFF8D0, 0xFFD870}, 1, kSoft);
    for (const Vec3& cloud : {Vec3(-340, -220, 200), {350, -180, 180}, {0, -380, 330}}) {
        painter.Fill(Cloud(Vec2(cloud), cloud.z), {0xF0D0FF, 0xC890E8}, 0.9f, 6);
    }
    return painter;
}

Painter Blossom() {
    Painter painter = Sky({0x98E8D0, 0xF4FFE8});
    painter.Fill(Circle({0, 70}, 220), 0xFFFFFF, 0.6f, 180);
    painter.Fill(Swell(-190, 40, 170), {0xA8E890, 0x78D088}, 1, 6)
        .Fill(Swell(-310, 30, 130), {0x80D880, 0x58BC78}, 1, 4);
    // The petals reach from 0.12 to 1 from the middle, so scaling the flower by `size` makes that
    // its radius.
    const Shape flower = Ellipse({0, 0.56f}, {0.36f, 0.44f}).Around(5);
    for (const float side : {-1.0f, 1.0f}) {
        const Path bough = SplinePath({{520 * side, -30}, {330 * side, 170}, {230 * side, 350}, {20 * side, 420}});
        painter.Fill(Stroke(bough, 9), 0xB07868, 1, kSoft);
        for (int i = 0; i < 20; ++i) {
            // The second bough takes its hashes from 50 on. The first uses none above 28, so the
            // two do not mirror each other's scatter.
            const int roll = i + (side > 0 ? 50 : 0);
            // Turning by 137.5 degrees, the golden angle, from one flower to the next keeps them
            // from lining up along the bough.
            const Vec2 at = Spline(bough, i / 19.0f) + Direction(i * 137.5f) * (20 + 34 * Hash(roll));
            const float size = 26 + 20 * Hash(roll + 9);
            painter.Fill(flower.Scaled(size).Turned(72 * Hash(roll + 3)).Moved(at),
                         i % 3 ? Ink(0xFFC4DC, 0xFF8CB8) : Ink(0xFFFFFF, 0xFFDCEA), 1, 2);
            painter.Fill(Circle(at, 0.2f * size), 0xFFD45E, 1, 2);
        }
    }
    for (int i = 0; i < 30; ++i) {
        painter.Fill(Ellipse({}, {12, 7}).Turned(180 * Hash(i)).Moved(Strewn(i)), 0xFFA8C8, 0.9f, kSoft);
    }
    return painter;
}

/// In the space of Makeover/PhotoBackdrop. The picture fills the photo, and the sheet the tallest screen.
Model Sheet() {
    const Vec2 center = (Vec2(-31.4f, 0.55f) - Vec2(-35.53f, 34.29f)) / 35.0f;
    constexpr float kPictureSize = 9.6f / 35;
    Mesh sheet = Quad({center, 0}, kRight * kPictureSize, kUp * kPictureSize);
    // The quad reaches a whole picture's size to each side of the middle, so uv runs from -0.5 to
    // 1.5. The picture takes the middle half, and everything outside 0 to 1 depends on the edge
    // rows being repeated.
    sheet.MapUv([&](const Vertex& v) { return (Vec2(v.position) - center) / kPictureSize + 0.5f; });
    Model model;
    model.Add("Sheet", {{sheet, {Shader::Unlit}}});
    return model;
}

const Recipe kBackgrounds("backgrounds", [](const Output& out) {
    SavePicture(out, "backgrounds/Rainbow", Rainbow().Picture());
    SavePicture(out, "backgrounds/Sunset", Sunset().Picture());
    SavePicture(out, "backgrounds/Starlight", Starlight().Picture());
    SavePicture(out, "backgrounds/Blossom", Blossom().Picture());
    // The sheet carries no picture of its own, so one model serves all four backgrounds.
    SaveModel(out, "backdrop", Sheet());
});

}  // namespace
}  // namespace art::flat
