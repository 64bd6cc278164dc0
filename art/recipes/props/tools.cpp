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
    SaveTool(out, "tool_eye_brush", Brush(0.085f, 0.22f, 0.045f, 0.6f, Handle(0.048f, -0.21f, -0.42f, -1.45f, kViolet)),
             0xB565C8, 0.15f);
    SaveTool(out, "tool_blush_brush", Brush(0.25f, 0.52f, 0.095f, 1, Handle(0.1f, -0.5f, -0.76f, -1.65f, kPink)),
             0xFF7C96, 0.1f);
    SaveTool(out, "tool_mask_brush", Brush(0.22f, 0.42f, 0.07f, 0.25f, Handle(0.072f, -0.4f, -0.62f, -1.6f, kMint)),
             0x96D680, 0.7f);
});

}  // namespace
}  // namespace art::toy
