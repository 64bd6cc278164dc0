// Particle pictures. All but the coin are white or pale, to take the particle's colour.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

constexpr int kPixels = 128;
// Shades of grey alone, so that the particle's colour decides the hue.
constexpr Tone kPale{0xFFFFFF, 0xF0F0F0, 0xC4C4C4, 0xFFFFFF};

Image Pale(const Shape& shape, float bevel, float gloss = 1) {
    return Drawn([&](Painter& painter) { painter.Puff(shape, kPale, {bevel, gloss, 0}); }, kPixels);
}

Image Glint() {
    const Shape sparkle = Sparkle(0.94f);
    // The glow dies at 0.85 from the centre, before the picture's edge at 1, so no square shows.
    return WhiteGlow(
        kPixels, [&](Vec2 p) { return Coverage(sparkle(p), 0.02f) + 0.6f * Square(SmoothStep(0.85f, 0, Length(p))); });
}

/// A blob that has thrown out arms and specks.
Shape Splat() {
    constexpr int kArms = 9;
    Shape splat = Circle({}, 44);
    for (int i = 0; i < kArms; ++i) {
        // Arms are 40 degrees apart and stray by up to 20, so they keep their order.
        const Vec2 direction = Direction((i + 0.5f * Hash(i, 1)) * 360 / kArms);
        // Long and short arms take turns, though nine being odd sets two long ones side by side.
        const float reach = i % 2 ? 48 + 8 * Hash(i, 2) : 62 + 14 * Hash(i, 2);
        splat = Blend(splat, Taper({}, direction * reach, 5, 9 + 5 * Hash(i, 3)), 22);
        // A plain union keeps the speck apart from its arm. The farthest reaches 56 + 28 + 7 = 91,
        // within the 104 that the splat brush spans.
        if (i % 2) splat = splat | Circle(direction * (reach + 28), 4 + 3 * Hash(i, 4));
    }
    return splat;
}

Image Cloud() {
    const Shape lumps = Circle({0, 30}, 46) | Circle({-42, 0}, 38) | Circle({42, 4}, 36) | Circle({-14, -36}, 38) |
                        Circle({28, -34}, 34) | Circle({}, 50);
    return WhiteGlow(kPixels,
                     [&](Vec2 p) { return Coverage(lumps(p * 100.0f), 18) * (0.88f + 0.12f * Noise(p * 3.0f)); });
}

Image Bubble() {
    const Shape gleams = Stroke(Arc({}, 0.64f, 108, 152), 0.075f) | Circle(Direction(172) * 0.64f, 0.055f);
    return WhiteGlow(kPixels, [&](Vec2 p) {
        // The seventh power keeps the middle thin and thickens only the rim: 0.12 at the centre,
        // 0.13 halfway out and 0.92 at the edge.
        const float film = 0.12f + 0.8f * std::pow(Length(p) / 0.92f, 7.0f);
        return Coverage(Length(p) - 0.92f, 0.02f) * film + Coverage(gleams(p), 0.02f);
    });
}

/// A drop of liquid: shaded, so that it stands out against more of its own colour.
Image Bead() {
    return Image(32, 32).Paint([](Vec2 uv, Vec4& pixel) {
        const Vec2 p = uv * 2.0f - 1.0f;
        // Brightest within 0.5 of a point at the upper left, and dimmer by a fifth from 1.4 on.
        const float light = Lerp(1, 0.8f, SmoothStep(0.5f, 1.4f, Distance(p, Vec2(-0.3f, 0.35f))));
        pixel = Vec4(Vec3(light), Coverage(Length(p) - 0.9f, 0.1f));
    });
}

const Recipe kParticles("particles", [](const Output& out) {
    SavePicture(out, "sparkle", Glint());
    SavePicture(out, "dot", WhiteGlow(64, [](Vec2 p) { return SmoothStep(1, 0.1f, Length(p)); }));
    // Cubing makes the inner side fade fast: full strength at 0.9 from the centre, but an eighth
    // of it at 0.7.
    SavePicture(out, "ring", WhiteGlow(256, [](Vec2 p) {
                    return Coverage(Length(p) - 0.94f, 0.03f) * std::pow(SmoothStep(0.5f, 0.9f, Length(p)), 3.0f);
                }));
    SavePicture(out, "star", Pale(Star(92), 30));
    SavePicture(out, "heart", Pale(Heart(92), 46));
    SavePicture(out, "confetti", Pale(Box({}, {48, 88}, 14), 14, 0));
    SavePicture(out, "streamer",
                Pale(Stroke(SplinePath({{-20, 78}, {22, 40}, {-22, 0}, {22, -40}, {-20, -78}}), 14), 12, 0));
    SavePicture(out, "droplet", Pale(Drop(92), 56));
    SavePicture(out, "splat", Pale(Splat(), 14));
    SavePicture(out, "puff", Cloud());
    SavePicture(out, "bead", Bead());
    SavePicture(out, "bubble", Bubble());
    SavePicture(out, "coin", Sticker(Coin, kPixels));
});

const Recipe kBrushes("brushes", [](const Output& out) {
    const Shape splat = Splat();
    // Taking 5 off the distance fattens the splat, and the wide edge of 11 softens it.
    SavePicture(out, "splat_brush", WhiteGlow(kPixels, [&](Vec2 p) { return Coverage(splat(p * 104.0f) - 5, 11); }));
    // For the player's own brush: cream covers at once, and powder builds up.
    const auto roundStamp = [&](const char* name, float core, float strength) {
        // Full strength lasts out to `core` and is gone at 0.97, so a stamp leaves no square edge.
        // Cream keeps a broad flat middle, and powder is nearly all slope.
        SavePicture(out, name,
                    WhiteGlow(kPixels / 2, [=](Vec2 p) { return strength * SmoothStep(0.97f, core, Length(p)); }));
    };
    roundStamp("cream_stamp", 0.55f, 0.85f);
    roundStamp("powder_stamp", 0.05f, 0.24f);
});

}  // namespace
}  // namespace art::flat
