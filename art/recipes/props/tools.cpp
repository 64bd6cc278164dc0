// What puts the makeup on. Each has its tip at the origin and its handle straight down.

#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

struct Tool {
    Mesh tip;
    Parts handle;
};

/// A gold collar from `top` down to `bottom`, and a handle from there down to `end`.
Parts Handle(float radius, float top, float bottom, float end, Hex color) {
    const Profile grip{{0, end},
                       {radius * 0.55f, end},
                       {radius * 0.7f, end + 0.1f},
                       {radius * 1.3f, Lerp(bottom, end, 0.25f)},
                       {radius * 0.95f, bottom}};
    return {Glazed(Lathe(grip, 16), color),
            Metal(Drum(radius, bottom, top, 0.015f, 16).Add(Ring(radius, 0.014f, 16, 5).Move(At(kUp * bottom))))};
}

/// A tuft in two halves: the end that takes the colour and the clean root. `flatness` scales its depth.
Tool Brush(float radius, float length, float rootRadius, float flatness, Parts handle) {
    const Profile tuft = CutCorners({{rootRadius, -length},
                                     {radius * 0.8f, -length * 0.6f},
                                     {radius * 1.12f, -length * 0.25f},
                                     {radius * 0.6f, 0},
                                     {0, 0}},
                                    2);
    const auto half = [&](Profile part) {
        return Mould(ScallopOutline(12, 0.09f), part, 48, 0).Warp([=](Vec3 p) {
            return Vec3(p.x, p.y, p.z * Lerp(flatness, 1, -p.y / length));
        });
    };
    const auto split = tuft.begin() + tuft.size() / 3;
    return {half({split, tuft.end()}), handle.Add(Matte(half({tuft.begin(), split + 1}), 0xFFF0E4))};
}

Tool Lipstick() {
    return {LipstickBullet(0.105f, 0.38f),
            {Glazed(Drum(0.16f, -1, -0.58f, 0.04f, 24), kViolet),
             Glazed(PuffyHeart(0.07f).Move(At({0, -0.79f, -0.16f})), kCream),
             Metal(Drum(0.128f, -0.6f, -0.34f, 0.015f, 24).Add(Ring(0.148f, 0.022f, 24, 6).Move(At({0, -0.58f, 0}))))}};
}

/// A bud of cotton at each end of a striped stick.
Tool Swab() {
    constexpr float kLength = 1.25f;
    const Mesh bud = Lathe({{0.028f, -0.27f}, {0.06f, -0.2f}, {0.088f, -0.08f}, {0.06f, 0.02f}, {0, 0.02f}}, 16);
    Parts stick{Matte(bud.Moved(At(-kUp * kLength) * TurnZ(180)), kCream)};
    for (int i = 0; i < 7; ++i) {
        const float top = -0.24f - 0.11f * i;
        stick.Add(Glazed(Drum(0.03f, top - 0.115f, top, 0.004f, 10), i % 2 ? kCream : kSky));
    }
    return {bud, stick};
}

/// A quilted round, held by the ribbon across its back. The cream shows round its rim.
Tool Pad() {
    const Profile back{{0, -0.17f}, {0.2f, -0.165f}, {0.265f, -0.1f}, {0.24f, -0.04f}};
    const Profile cream{{0.2f, -0.08f}, {0.3f, -0.07f}, {0.29f, 0}, {0, 0.01f}};
    const Mesh ribbon = Tube({{-0.25f, -0.11f, 0}, {-0.13f, -0.2f, 0}, {0.13f, -0.2f, 0}, {0.25f, -0.11f, 0}}, 0.02f)
                            .Move(Scaled({1, 1, 3}));
    return {Mould(ScallopOutline(9, 0.08f), CutCorners(cream, 2), 54, 0),
            {Matte(Mould(ScallopOutline(18, 0.04f), CutCorners(back, 2), 72, 0), kCream), Matte(ribbon, kPink),
             Glazed(PuffyHeart(0.075f).Move(At({0, -0.23f, 0}) * TurnX(-90)), kCherry)}};
}

void SaveTool(const Output& out, const std::string& name, const Tool& tool, Hex sample, float gloss) {
    Model model;
    model.Add("Handle", tool.handle);
    model.Add("Tip", {Tintable(tool.tip, sample, gloss)});
    BakeLight(model, {.sun = kClientSun, .detail = 128});
    for (Node& node : model.nodes) node.material.numbers["_ClientLight"] = 1;
    SaveModel(out, name, model);
}

const Recipe kTools("tools", [](const Output& out) {
    SaveTool(out, "tool_lipstick", Lipstick(), kCherry, 0.8f);
    SaveTool(out, "tool_swab", Swab(), kCherry, 0.5f);
    SaveTool(out, "tool_pad", Pad(), 0x96D680, 0.7f);
    SaveTool(out, "tool_eye_brush", Brush(0.085f, 0.22f, 0.045f, 0.6f, Handle(0.048f, -0.21f, -0.42f, -1.45f, kViolet)),
             0xB565C8, 0.15f);
    SaveTool(out, "tool_blush_brush", Brush(0.25f, 0.52f, 0.095f, 1, Handle(0.1f, -0.5f, -0.76f, -1.65f, kPink)),
             0xFF7C96, 0.1f);
    SaveTool(out, "tool_mask_brush", Brush(0.22f, 0.42f, 0.07f, 0.25f, Handle(0.072f, -0.4f, -0.62f, -1.6f, kMint)),
             0x96D680, 0.7f);
});

}  // namespace
}  // namespace art::toy
