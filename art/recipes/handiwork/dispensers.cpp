// Ingredients that are given a little at a time: droppers, tubes and shakers.

#include "art/toolkit/picture/lettering.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// Builds droppers, paste tubes and shakers, and the loose paste, pearl and star that go with them.
// Dropper and PasteTube return models of nested nodes; their meshes are built where they stand,
// and a node's pivot is given in the same coordinates, not relative to its parent. Shaker returns
// fixed parts instead, with its contents printed on the jar's wall. The recipes at the end choose
// words, emblems and colours and save the results.
const Vec3 kMiddle(0, 0.6f, 0);

/// Nodes Bottle and Pipette, and in that Bulb and Dose, which shortens towards the tip.
Model Dropper(Hex liquid, Hex pale, Hex bulb) {
    const Profile flask =
        CutCorners({{0, 0}, {0.3f, 0}, {0.46f, 0.04f}, {0.5f, 0.56f}, {0.19f, 0.72f}, {0.17f, 0.88f}, {0, 0.86f}}, 2);
    Parts bottle{{Lathe(flask, 26, 0).Paint(Rising(pale, liquid, 0, 0.7f)), kGlaze}};
    bottle.Add(Daisy(0.2f).Move(OnLathe(flask, 0.34f)));

    const Vec3 tip(0, 0.08f, 0);
    const Mesh tube = Lathe({{0.02f, 0.08f}, {0.04f, 0.1f}, {0.1f, 0.26f}, {0.1f, 0.4f}, {0.1f, 0.9f}}, 14, 1);
    // Thinner than the glass tube by 0.025 along the straight part, and it stops at 0.8, short of
    // the metal collar that starts at 0.84.
    const Mesh dose = Lathe({{0, 0.08f}, {0.03f, 0.11f}, {0.075f, 0.27f}, {0.075f, 0.8f}, {0, 0.8f}}, 10, 0);
    const Mesh teat = Lathe({{0.15f, 1.02f}, {0.13f, 1.15f}, {0.23f, 1.32f}, {0.16f, 1.52f}, {0, 1.54f}}, 18);

    Model model;
    model.Add("Body", {}, kMiddle);
    model.Add("Bottle", bottle, {0, 0.4f, 0}, "Body");
    model.Add("Pipette", {Metal(Drum(0.23f, 0.84f, 1.05f, 0.04f, 20)), Glass(tube)}, {0, 0.9f, 0}, "Body");
    // The pivot is the teat's lower edge, so that it stays seated in the collar when the node is
    // scaled.
    model.Add("Bulb", {Glazed(teat, bulb)}, {0, 1.02f, 0}, "Pipette");
    // The pivot is the lowest point of the dose, at y = 0.08, which is why shortening the node
    // draws the liquid down to the tip.
    model.Add("Dose", {Glazed(dose, liquid)}, tip, "Pipette");
    return model;
}

/// Stands on its Cap. The Tube has the blend shape Squeezed.
Model PasteTube(const std::string& word, const flat::Shape& emblem, Hex color, Hex deep) {
    using namespace flat;
    constexpr float kRadius = 0.3f, kBottom = 0.36f, kLength = 1.02f;
    Painter print = LabelPaper(kRadius, kLength, color);
    print.Fill(Box({0, 0}, {27, 38}, 16), kCream).Fill(emblem.Moved(0, -13), {color, deep});
    print.Fill(Text(word, 16).Grown(0.5f).Moved(0, 14), deep);
    // Called with 0 for the shape at rest and 1 for the squeezed one. Both come from the same 24
    // by 10 grid, so their vertices match one for one, as a blend shape needs; keep the grid
    // independent of `squeeze`.
    const auto sleeve = [](float squeeze) {
        return Surface(24, 10,
                       [=](float u, float v) {
                           const float pinch = squeeze * Bell(v - 0.52f, 0.27f);
                           // The sleeve goes from nearly round to flat: at v = 1 it is 1.42 wide
                           // and 1.02 - 0.95 = 0.07 deep, in units of kRadius. That makes 0.426 by
                           // 0.021, which the crimp of 0.45 by 0.035 covers. The pinch is
                           // strongest at v = 0.52, where the width falls from about 1.22 to 0.80.
                           const Vec3 radii(1 + 0.42f * v - 0.42f * pinch, 1,
                                            (1.02f - v * (0.4f + 0.55f * v)) * (1 - 0.6f * pinch));
                           return Around(u) * kRadius * radii + kUp * (kBottom + v * kLength);
                       })
            .Paint(Vec3(1.1f));
    };
    const Profile neck{{0, 0.08f},     {0.09f, 0.06f}, {0.12f, 0.22f},  {0.18f, 0.22f},
                       {0.18f, 0.29f}, {0.32f, 0.31f}, {0.325f, 0.41f}, {0.29f, 0.42f}};
    const Mesh crimp = Plaque({0, kBottom + kLength + 0.03f, 0}, {0.45f, 0.07f, 0.035f}, 0.04f, 0.03f);
    const Mesh cap = Mould(ScallopOutline(10, 0.07f), {{0, 0}, {0.34f, 0}, {0.3f, 0.3f}, {0, 0.3f}}, 50);

    Model model;
    model.Add("Body", {Glazed(Lathe(neck, 20, 1), kCream), Glazed(crimp, deep)}, kMiddle);
    model.Add("Cap", {Glazed(cap, deep)}, {0, 0.15f, 0}, "Body");
    const Material printed = Textured(Shader::Painted, MakeTexture({}, print.Picture()), 0.6f);
    model.Add("Tube", {{sleeve(0), printed}}, kMiddle, "Body").blendShapes = {{"Squeezed", sleeve(1)}};
    return model;
}

/// A piped ribbon that hangs from the origin to y = -1.
Mesh Paste() {
    return Surface(24, 14, [](float u, float v) {
        // The root closes the lower end and rounds it off within the first seventh of the length.
        // Near the top the ribbon narrows by 40%, from 0.14 to 0.084.
        const float radius = 0.14f * std::sqrt(Clamp01(v * 7)) * (1 - 0.4f * SmoothStep(0.8f, 1, v));
        // The sine is 0 at both ends, so the tip hangs straight below the origin however far the
        // middle sways.
        const Vec3 sway(0.05f * std::sin(kTau * v), v - 1, 0);
        return Around(u + 0.35f * v) * (radius * (1 + 0.14f * std::cos(kTau * 6 * u))) + sway;
    });
}

/// A jar seen full of copies of `grain`.
Ingredient Shaker(const flat::Shape& grain, Hex ground, const std::vector<Hex>& colors, Hex lid) {
    using namespace flat;
    constexpr int kColumns = 17, kRows = 7;
    const Vec2 cell(16, 14);
    Painter heap(cell * Vec2(kColumns, kRows), 1.2f);
    heap.Fill(Box({}, Vec2(400), 0), ground);
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int row = i / kColumns;
        // Odd rows are shifted by half a cell, like bricks, and the whole is centred on the
        // origin. For example, i = 20 is column 3 of row 1: (3.5, 1.5) - (8.5, 3.5) = (-5, -2),
        // which is (-80, -28) in the picture.
        const Vec2 place = Vec2(i % kColumns + 0.5f * (row % 2), row + 0.5f) - Vec2(kColumns, kRows) / 2.0f;
        // `colors` must not be empty, and Hash must stay below 1 for the index to stay in range.
        const Hex color = colors[static_cast<int>(Hash(i, 3) * colors.size())];
        // The same hash turns the grain and its tint, so that the two coincide.
        heap.Fill(grain.Turned(180 * Hash(i, 5)).Moved(place * cell), {0xFFFFFF, color})
            .Tint(grain.Turned(180 * Hash(i, 5)).Moved(place * cell), color, 0.55f);
    }
    const Profile jar{{0, 0}, {0.34f, 0}, {0.48f, 0.04f}, {0.47f, 0.45f}, {0.44f, 0.82f}, {0.34f, 0.94f}};
    // Takes the height as the second coordinate, so that the rows of grains stay level and evenly
    // spaced however the wall slopes.
    Mesh fill = Lathe(jar, 26).MapUv([](const Vertex& v) { return Vec2(v.uv.x, v.position.y); });
    const Mesh hole = Ball({}, {0.055f, 0.015f, 0.055f}, 7);
    const Mesh holes = Circled(hole.Moved(At({0, 1.19f, 0.19f}) * TurnX(15)), 6).Add(hole.Moved(At({0, 1.225f, 0})));
    // The closing vector is the top of the lid, at its middle.
    return {{{fill.Paint(Vec3(1.2f)), Textured(Shader::Painted, MakeTexture({}, heap.Picture()), 0.9f)},
             Glazed(Lathe({{0.34f, 0.86f}, {0.43f, 0.86f}, {0.42f, 1.06f}, {0.28f, 1.19f}, {0, 1.23f}}, 26), lid),
             Glazed(Drum(0.465f, -0.005f, 0.1f, 0.05f, 26), kCream),
             Glazed(holes, 0x6B3A6E),
             Glazed(Bow(0.24f).Move(At({0, 0.92f, -0.45f})), kCream)},
            Vec3(0, 1.23f, 0)};
}

const Recipe kDroppers("droppers", [](const Output& out) {
    SaveJointedIngredient(out, "berry_dropper", Dropper(0xE8307C, 0xFF90B8, kCream), {}, "Dose");
    SaveJointedIngredient(out, "lavender_dropper", Dropper(0x8858E8, 0xC8ACFF, kMint), {}, "Dose");
});

const Recipe kTubes("tubes", [](const Output& out) {
    SaveJointedIngredient(out, "rose_tube", PasteTube("ROSE", flat::Heart(17), 0xFF94BC, 0xE83C80), {}, "Body");
    SaveJointedIngredient(out, "aqua_tube", PasteTube("AQUA", flat::Drop(18), 0x78D4F8, 0x2C90DC), {}, "Body");
    Model paste;
    paste.Add("Paste", {{Paste(), kGlaze}});
    SaveModel(out, "paste", paste);
});

const Recipe kGrains("grains", [](const Output& out) {
    Model pearl, star;
    pearl.Add("Piece", {{Ball({}, Vec3(0.11f), 10), kGlaze}});
    star.Add("Piece", {{Pillow(StarOutline, 0.17f, 0.05f, 20).Move(TurnX(90)), kGlaze}});
    SaveModel(out, "pearl", pearl);
    SaveModel(out, "star", star);
});

const IngredientRecipe kPearls("pearl_shaker", [] {
    return Shaker(flat::Circle({}, 7.4f), 0xC890D0, {0xFFD0E4, 0xF0E0FF, 0xFFF0E0}, kViolet);
});
const IngredientRecipe kStars("star_shaker", [] {
    return Shaker(flat::Star(8.5f), 0xF87CB0, {0xFFD030, 0xFFE880, 0x80E8F0, 0xFFFFFF}, kSky);
});

}  // namespace
}  // namespace art::toy
