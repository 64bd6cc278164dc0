// The cutting board and its knife.

#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

const Vec3 kBoardHalfSize(1.9f, 0.11f, 1.4f);
constexpr float kBoardHeight = 0.38f;  ///< On its feet, so that it slides over the ingredients' board.

/// Planks of two woods, with a juice groove and a branded heart.
SharedTexture BoardTop() {
    using namespace flat;
    // A hundred painter's units make one of the board's, so half is 190 by 140.
    const Vec2 half = Vec2(kBoardHalfSize.x, kBoardHalfSize.z) * 100.0f;
    Painter painter(half * 2.0f, 1.2f);
    painter.Fill(Box({}, half * 2.0f, 0), 0xF3C48A);
    // Boxes are given by half their size: each strip is 56 high, at -112, 0 and 112. The ground
    // shows between them, which makes five planks of 56 across the board's 280.
    for (int plank = -2; plank <= 2; plank += 2) painter.Fill(Box({0, plank * 56}, {half.x * 2, 28}, 0), 0xFAD8A6);
    for (int i = 0; i < 26; ++i) {
        const Vec2 middle = (Vec2(Hash(i, 1), Hash(i, 2)) * 2.0f - 1.0f) * half;
        painter.Fill(Ellipse(middle, {30 + 50 * Hash(i, 3), 1.1f}), 0xDFA468, 0.35f, 1);
    }
    const Shape groove = Box({}, half - 22.0f, 34);
    // The pale line goes first and is slightly wider and shifted, so a sliver of it shows beside
    // the dark groove.
    painter.Fill(groove.Edge(4.5f).Moved(1, -2), 0xFFEBC8, 1, 1).Fill(groove.Edge(4), 0xD99A5E, 1, 1);
    painter.Fill(Heart(15).Moved(half.x - 56, 54 - half.y), 0xD99A5E);
    return MakeTexture({}, painter.Picture());
}

/// The middle of its top is the origin.
Model Board() {
    Mesh top = Slab(kBoardHalfSize, 0.55f, 0.07f, 8).Move(At({0, -kBoardHalfSize.y, 0}));
    top.MapUv([](const Vertex& v) {
        // Spreads the picture over the whole board: x from -1.9 to 1.9 becomes 0 to 1, with the
        // middle at 0.5, and z likewise.
        return Vec2((v.position / kBoardHalfSize).x, v.position.z / kBoardHalfSize.z) / 2.0f + 0.5f;
    });

    Mesh trim = Frame({kBoardHalfSize.x, kBoardHalfSize.z}, 0.55f,
                      CutCorners({{-0.2f, -0.26f}, {0.07f, -0.26f}, {0.07f, -0.08f}, {-0.05f, -0.08f}}, 2), 8);
    const float left = -kBoardHalfSize.x;
    trim.Add(Tube({{left, -0.16f, -0.5f},
                   {left - 0.4f, -0.16f, -0.42f},
                   {left - 0.5f, -0.16f, 0},
                   {left - 0.4f, -0.16f, 0.42f},
                   {left, -0.16f, 0.5f}},
                  0.095f, 20, 10));
    Mesh feet;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        feet.Add(Ball({corner.x * 1.5f, 0.1f - kBoardHeight, corner.y * 1.05f}, {0.2f, 0.1f, 0.2f}, 10));
    }

    Parts parts{{top.Paint(Vec3(1.05f)), Textured(Shader::Painted, BoardTop(), 0.2f)}, Glazed(trim.Add(feet), kPink)};
    // The light and the shadow are worked out with the feet standing at y 0, so the board is
    // raised by kBoardHeight here and the finished model is lowered again.
    BakeLight(parts.Move(At({0, kBoardHeight, 0})), kOnTable);
    Model model;
    model.Add("Wood", parts, {0, kBoardHeight, 0});
    model.Add("Shadow", {BakeFloorShadow(parts)});
    return model.Move(At({0, -kBoardHeight, 0}));
}

constexpr float kHeel = -1.1f;
constexpr float kTip = 1.45f;
constexpr float kSpine = 0.82f;

/// One flat of the blade. `side` is -1 for the front.
Mesh BladeFace(float side) {
    constexpr float kGrind = 0.25f;  ///< The share of its height that is ground to the edge.
    Mesh face = Surface(24, 8, [side](float u, float v) {
        const float along = std::sin(Clamp01(u) * kPi / 2);
        const float taper = InverseLerp(0.42f, 1, along);
        // The division makes the edge rise by exactly 0.58 at the tip, where the spine has come
        // down to 0.59, so the two nearly meet. The 0.9 keeps the curve from turning vertical
        // there.
        const float edge = 0.58f * (1 - std::sqrt(1 - 0.9f * taper * taper)) / (1 - std::sqrt(0.1f));
        const float spine = kSpine - 0.23f * taper * taper * taper;
        // The half thickness grows from nothing at the edge to 0.04 at v 0.25, less towards the
        // tip, and is nothing again at v 1, so that both faces close along the spine.
        const float thickness = 0.04f * std::min(v / kGrind, 1.0f) * (1 - 0.8f * Square(taper)) * (v < 1);
        return Vec3(Lerp(kHeel, kTip, along), Lerp(edge, spine, v < 1 ? v * 1.1f : 1), side * thickness);
    });
    face.Paint([](const Vertex& v) {
        const float gleam = Bell(v.position.x - v.position.y * 0.8f + 0.25f, 0.22f);
        const Vec3 steel = Lerp(Linear(0x8498CC), Linear(0xCCDCF8), Clamp01(v.uv.y * 0.6f + gleam));
        return v.uv.y < kGrind ? Vec3(1.25f) : steel * 1.15f;
    });
    // The far side mirrors the front, which turns its triangles inside out until they are flipped.
    return side < 0 ? face : face.Flip();
}

/// Points along +x, with the middle of its edge at the origin.
Model Knife() {
    const float gripY = kSpine - 0.2f;
    const Profile grip{{0, 0}, {0.2f, 0}, {0.19f, 0.3f}, {0.25f, 0.9f}, {0.27f, 1.35f}, {0.14f, 1.5f}, {0, 1.5f}};
    // Applied from the right: the grip's profile, drawn upwards, is turned to lie towards -x,
    // thinned in z and set just behind the heel. It runs from x -1.2 to -2.7.
    const Mat4 alongHandle = At({kHeel - 0.1f, gripY, 0}) * Scaled({1, 1, 0.75f}) * TurnZ(90);
    Mesh rivets;
    for (const float x : {0.55f, 0.9f, 1.25f}) rivets.Add(Ball({kHeel - x, gripY, 0}, {0.07f, 0.07f, 0.2f}, 10));

    Parts parts{{BladeFace(-1).Add(BladeFace(1)), kGlaze}};
    parts.Add(Glazed(Lathe(grip, 20).Move(alongHandle), 0xF8508C))
        .Add(Glazed(rivets, kCream))
        .Add(Glazed(PuffyHeart(0.12f).Move(At({kHeel + 0.35f, 0.5f, -0.03f})), kPink))
        .Add(Metal(Drum(0.24f, -0.14f, 0.04f, 0.05f, 20).Move(alongHandle)));
    Model model;
    model.Add("Steel", parts);
    return model;
}

const Recipe kBoard("board", [](const Output& out) { SaveModel(out, "board", Board()); });
const Recipe kKnife("knife", [](const Output& out) { SaveModel(out, "knife", Knife()); });

}  // namespace
}  // namespace art::toy
