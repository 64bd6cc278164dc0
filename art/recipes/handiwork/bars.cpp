// Ingredients that melt or wear away. Each is one mesh, the node Bar, which stands on its own origin, so that the
// shader "Wax" can shorten it from below.

#include <fmt/core.h>

#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// Shapes five bars, paints their colours into the vertices and saves them as jointed ingredients.
// A recipe at the bottom picks a shape function, which builds its bar upwards from y = 0 and joins
// the trimmings into one mesh. SaveBar then divides the main colour back out of the vertices and
// gives it to the material instead. Parts must be painted before they are joined, since Colored
// paints a whole mesh. The front of a bar faces negative z.
constexpr float kHeight = 1.25f;     ///< Of all of them, and so how far one sinks as it melts.
constexpr float kRowHeight = 0.09f;  ///< Fine enough to slump smoothly.

Mesh Colored(Mesh mesh, Hex color) {
    return mesh.Paint(Linear(color));
}

/// Its material's colour is `color`, which is what its shavings take.
void SaveBar(const Output& out, const std::string& name, Mesh mesh, Hex color) {
    // Whatever has the bar's own colour comes out as (1, 1, 1), and the rest as a ratio to it,
    // above 1 where a trimming is brighter. No channel of `color` may be 0, or this divides by
    // zero.
    mesh.Paint([=](const Vertex& v) { return v.color / Linear(color); });
    Part bar = Tintable(mesh, color, 0.7f);
    bar.material.numbers = {{"_Height", kHeight}};
    // The padding keeps six digits when red is small: 0x0A1B2C gives #0A1B2C, not #A1B2C.
    bar.material.texts = {{"shader", "Wax"}, {"_ParticleColor", fmt::format("#{:06X}", color)}};
    Model model;
    model.Add("Body", {}, {0, 0.6f, 0});
    model.Add("Bar", {bar}, {}, "Body");
    SaveJointedIngredient(out, name, model);
}

/// Upright, with a rounded top and bottom.
Mesh Column(const Outline& outline, float height, float bevel, int segments) {
    // Across, the profile counts in parts of the outline's radius, but upwards in plain height.
    // Beeswax, 1.2 high with a bevel of 0.07, has its inset at 0.86 and its straight side from
    // 0.105 to 1.095. The height must exceed three bevels, or the side would run backwards.
    const float inset = 1 - bevel * 2;
    Profile profile = CutCorners({{0, 0}, {inset, 0}, {1, 0}, {1, bevel}}, 1);
    for (const Vec2& point : Subdivided({{1, bevel * 1.5f}, {1, height - bevel * 1.5f}}, kRowHeight))
        profile.push_back(point);
    for (const Vec2& point : CutCorners({{1, height - bevel}, {1, height}, {inset, height}, {0, height}}, 1))
        profile.push_back(point);
    return Mould(outline, profile, segments, 0);
}

Mesh Crayon(Hex wax, Hex band) {
    const Profile stick = CutCorners({{0, 0},
                                      {0.2f, 0},
                                      {0.29f, 0},
                                      {0.29f, 0.08f},
                                      {0.29f, 0.74f},
                                      {0.29f, 0.82f},
                                      {0.23f, 0.82f},
                                      {0.22f, 0.87f},
                                      {0.1f, 1.2f},
                                      {0.08f, 1.25f},
                                      {0, 1.25f}},
                                     1);
    Mesh crayon = Colored(Lathe(Subdivided(stick, kRowHeight), 20, 0), wax);
    // The band's ends, at radius 0.285, sink into the stick's 0.29, so no gap shows where it
    // begins.
    crayon.Add(Colored(
        Lathe(Subdivided({{0.285f, 0.11f}, {0.305f, 0.13f}, {0.305f, 0.69f}, {0.285f, 0.71f}}, kRowHeight), 20, 0),
        band));
    for (const float y : {0.19f, 0.63f}) crayon.Add(Colored(Ring(0.3f, 0.022f, 20, 5).Move(At({0, y, 0})), wax));
    return crayon.Add(Colored(PuffyHeart(0.14f).Move(At({0, 0.42f, -0.3f})), wax));
}

Mesh Beeswax(Hex wax) {
    const Outline hexagon = [](float turns) {
        // Runs from -0.5 to 0.5 across a face, with 0 at its middle. There the radius is 0.35; a
        // sharp corner would reach 0.35 / cos 30° = 0.404, but the cap of 0.43 holds it at about
        // 0.389 and so blunts the edge.
        const float fromFace = Repeat(turns * 6 + 0.5f, 1) - 0.5f;
        return RoundOutline(turns) * (0.35f / std::cos(std::min(std::abs(fromFace), 0.43f) * kTau / 6));
    };
    Mesh stick = Colored(Column(hexagon, 1.2f, 0.07f, 36), wax);
    const Mesh cell = Colored(Ring(0.1f, 0.024f, 6, 4).Move(Upright()), 0xF08C10);
    for (const float turn : {-60.0f, 0.0f, 60.0f}) {
        for (int i = 0; i < 5; ++i) {
            stick.Add(cell.Moved(TurnY(turn) * At({i % 2 ? 0.05f : -0.05f, 0.22f + 0.18f * i, -0.35f})));
        }
    }
    return stick.Add(Colored(Petals(0.24f).Move(At({0, 1.21f, 0}) * TurnX(90)), kCream))
        .Add(Colored(Ball({0, 1.23f, 0}, {0.07f, 0.04f, 0.07f}, 8), 0xF08C10));
}

Mesh Chocolate(Hex color) {
    Mesh bar = Colored(Column(RoundSquareOutline({0.37f, 0.12f}), 1.25f, 0.04f, 32), color);
    const Mesh square = Colored(Slab({0.15f, 0.06f, 0.17f}, 0.06f, 0.05f, 2).Move(Upright()), color);
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        // Half sunk in the front, at z = -0.12. For example, i = 3 is row 1 on the right, 0.23 +
        // 0.39 = 0.62 high.
        bar.Add(square.Moved(At({i % 2 ? 0.17f : -0.17f, 0.23f + 0.39f * static_cast<float>(row), -0.12f})));
    }
    return bar;
}

Mesh Soap(Hex color, const Mesh& emblem) {
    Mesh soap = Colored(Column(RoundSquareOutline({0.42f, 0.26f}), 1.15f, 0.16f, 32), color);
    soap.Add(Colored(emblem.Moved(At({0, 0.62f, -0.26f})), kCream));
    for (const Vec4& bubble :
         {Vec4(-0.2f, 1.16f, 0, 0.14f), Vec4(0, 1.16f, -0.07f, 0.1f), Vec4(-0.12f, 1.27f, 0.04f, 0.08f)}) {
        soap.Add(Colored(Ball(Vec3(bubble), Vec3(bubble.w), 10), 0xFFFFFF));
    }
    return soap;
}

const Recipe kMeltables("meltables", [](const Output& out) {
    // The colour is given twice, to the shape and to SaveBar, and the two must agree for the
    // division there to come out as 1.
    SaveBar(out, "coral_crayon", Crayon(0xFF7259, 0xFFCDB8), 0xFF7259);
    SaveBar(out, "beeswax", Beeswax(0xFFC838), 0xFFC838);
    SaveBar(out, "ruby_chocolate", Chocolate(0xE0508C), 0xE0508C);
});

const Recipe kGratables("gratables", [](const Output& out) {
    SaveBar(out, "rose_soap", Soap(0xFF80B0, PuffyHeart(0.26f)), 0xFF80B0);
    SaveBar(out, "violet_soap", Soap(0xA078F0, PuffyStar(0.28f)), 0xA078F0);
});

}  // namespace
}  // namespace art::toy
