// The stirring bowl and the mortar. They share one hollow, so that one liquid fits both.

#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

/// The liquid only rises, and never grows: its edge stays inside the wall all the way up.
constexpr float kLiquidRadius = 1.39f;
// This is just under the hollow's floor at 0.53, so the liquid of an empty bowl is hidden.
constexpr float kLiquidEmptyY = 0.52f;
// The full level stays below the top of the hollow at 1.24.
constexpr float kLiquidFullY = 1.16f;
const Vec3 kToolRest(0.42f, 1.12f, -0.1f);

/// From under the rim down to the middle of the floor.
const Profile kHollow{{1.39f, 1.24f}, {1.35f, 0.9f}, {1.15f, 0.58f}, {0.6f, 0.535f}, {0, 0.53f}};

// `outside` must run from the middle of the base outwards and up to the rim, because the hollow
// carries on from there, down to the middle of the floor. Corners are cut after joining, so the
// rim is smoothed as well.
Profile WithHollow(Profile outside) {
    outside.insert(outside.end(), kHollow.begin(), kHollow.end());
    return CutCorners(outside, 2);
}

/// One colour outside, and another from `rimY` over the rim and down the inside.
Part TwoTone(const Profile& profile, float rimY, const Vec3& outside, const Vec3& inside) {
    // The outside comes first in the profile, so the first point at this height is on the outer
    // wall and not in the hollow.
    const auto rim = std::ranges::find_if(profile, [=](const Vec2& point) { return point.y >= rimY; });
    // The half step puts the border between two points, so that rounding can't tip a vertex to the
    // wrong side. With 21 points and the rim at index 12 it is 11.5 / 20 = 0.575, between 0.55 and
    // 0.6.
    const float rimV = (rim - profile.begin() - 0.5f) / (profile.size() - 1);
    return {Lathe(profile, 56, 0).Paint([&](const Vertex& v) { return v.uv.y < rimV ? outside : inside; }),
            {.gloss = 0.9f}};
}

Parts BowlShell() {
    const Profile profile = WithHollow({{0, 0},
                                        {0.95f, 0},
                                        {0.92f, 0.1f},
                                        {1.0f, 0.14f},
                                        {1.42f, 0.36f},
                                        {1.56f, 0.95f},
                                        {1.57f, 1.25f},
                                        {1.67f, 1.29f},
                                        {1.67f, 1.42f},
                                        {1.45f, 1.44f}});
    Part shell = TwoTone(profile, 1.26f, Linear(kSky) * 1.15f, Linear(kCream) * 1.1f);
    const Mesh dot = Ball({}, {0.095f, 0.02f, 0.095f}, 10).Move(Upright()).Paint(Linear(kCream));
    // Even dots sit at height 0.66 and odd ones at 0.95, which makes a zigzag of eight and eight.
    // They join the shell's own mesh, which works because their colour is painted on the vertices.
    for (int i = 0; i < 16; ++i) shell.mesh.Add(dot.Moved(OnLathe(profile, i % 2 == 0 ? 0.66f : 0.95f, i / 16.0f)));
    return {shell};
}

Parts MortarShell() {
    const Profile profile = WithHollow({{0, 0},
                                        {1.25f, 0},
                                        {1.25f, 0.16f},
                                        {1.05f, 0.2f},
                                        {1.46f, 0.38f},
                                        {1.66f, 0.85f},
                                        {1.68f, 1.25f},
                                        {1.68f, 1.44f},
                                        {1.45f, 1.44f}});
    Part shell = TwoTone(profile, 1.2f, Linear(kLilac) * 1.2f, Linear(0xF6EEFF) * 1.1f);
    const Mesh heart = PuffyHeart(0.16f).Paint(Linear(kCream));
    for (int i = 0; i < 10; ++i) shell.mesh.Add(heart.Moved(OnLathe(profile, 0.8f, i / 10.0f)));
    // The metal ring at 1.18 covers the change of colour, which TwoTone puts at about 1.2.
    return {shell, Metal(Ring(1.675f, 0.045f, 56, 6).Move(At({0, 1.18f, 0})))};
}

/// Upright, with the middle of its scoop at the origin.
Parts Spoon() {
    const Profile outline{{0, -0.4f},      {0.24f, -0.38f}, {0.36f, 0},   {0.2f, 0.4f},
                          {0.065f, 0.58f}, {0.085f, 1.2f},  {0.11f, 1.8f}};
    const Mesh spoon = Lathe(outline, 20).Warp([](Vec3 p) {
        // The scoop is flattened to 0.42 of its depth up to y = 0.2, and the handle is fully round
        // from 0.8 on.
        return Vec3(p.x, p.y, p.z * Lerp(0.42f, 1, SmoothStep(0.2f, 0.8f, p.y)));
    });
    return {Glazed(spoon, kLemon), Glazed(Pillow(HeartOutline, 0.22f, 0.13f, 32).Move(At({0, 1.84f, 0})), kPink)};
}

/// Upright, with the middle of its head at the origin.
Parts Pestle() {
    const Profile club{{0, -0.28f}, {0.3f, -0.28f}, {0.44f, 0.05f}, {0.3f, 0.55f}, {0.17f, 1.3f}, {0.17f, 1.6f}};
    return {Glazed(Lathe(club, 24), 0xFFC890), Glazed(Ball({0, 1.8f, 0}, Vec3(0.27f), 21), kPink),
            Metal(Ring(0.18f, 0.05f, 20, 6).Move(At({0, 1.55f, 0})))};
}

/// Lit as it is in a full bowl, and then lowered to the floor.
Part Liquid(Parts shell) {
    const Mesh disc = Surface(48, 14, [](float u, float v) { return Around(u) * (kLiquidRadius * (1 - v)); });
    // `shell` is a copy, so the caller's parts don't gain the disc. It goes in last, which is why
    // back() finds it after baking.
    shell.push_back({MappedFromAbove(disc, kLiquidRadius).Move(At({0, kLiquidFullY, 0})), {Shader::Liquid, 0.85f}});
    BakeLight(shell, kOnTable);
    Part liquid = shell.back();
    // Moving the mesh down by 0.64 keeps the light that was baked at the full level.
    liquid.mesh.Move(At({0, kLiquidEmptyY - kLiquidFullY, 0}));
    return liquid;
}

void SaveBowl(const Output& out, const std::string& name, Parts shell, const std::string& toolName, Parts tool) {
    const Vec3 floor(0, kLiquidEmptyY, 0);
    const Part liquid = Liquid(shell);
    // The shell is lit without the liquid, so that none of the liquid's shade is left on the walls
    // of an empty bowl.
    BakeLight(shell, kOnTable);
    // The tool is lit upright, before it is laid in the bowl below.
    BakeLight(tool, kInHand);

    Model model;
    model.Add("Shell", shell);
    // An empty node marks the floor, and the liquid hangs from it at the same point, so its rise
    // can be counted from zero, up to 0.64 when full.
    model.Add("LiquidFloor", {}, floor, "Shell");
    model.Add("Liquid", {liquid}, floor, "LiquidFloor");
    // Turns apply from right to left: about the tool's own axis, then the tilt, then the heading,
    // and last the move. The scoop or head is at the tool's origin, so it lands on kToolRest,
    // which is also the pivot.
    model.Add(toolName, tool.Move(At(kToolRest) * TurnY(16) * TurnZ(-56) * TurnY(60)), kToolRest);
    // The tool casts no shadow here, so the shadow stays right when the tool is taken out.
    model.Add("Shadow", {BakeFloorShadow(shell)});
    SaveModel(out, name, model);
}

void SaveTool(const Output& out, const std::string& name, const std::string& node, Parts tool) {
    BakeLight(tool, kInHand);
    Model model;
    model.Add(node, tool);
    SaveModel(out, name, model);
}

const Recipe kBowl("bowl", [](const Output& out) {
    // The tool is built afresh for each model, since the one in the bowl gets tilted and the
    // separate one must stay upright at the origin.
    SaveBowl(out, "bowl", BowlShell(), "Spoon", Spoon());
    SaveTool(out, "spoon", "Spoon", Spoon());
});

const Recipe kMortar("mortar", [](const Output& out) {
    SaveBowl(out, "mortar", MortarShell(), "Pestle", Pestle());
    SaveTool(out, "pestle", "Pestle", Pestle());
});

}  // namespace
}  // namespace art::toy
