// What lies behind the logo and the hero. It is as tall as the tallest phone and as wide as a wide window, which shows
// the whole room about the portrait in the middle; a phone shows the middle of it.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

const Vec2 kSize(3840, 2560);
// Halves the picture to 1920 by 1280 pixels, while the layout stays in the units of kSize.
constexpr float kPixelsPerUnit = 0.5f;
const Vec2 kSunburst(0, -20);
constexpr float kCounterTop = -230;

Vec3 Wall(Vec2 p) {
    constexpr int kRayCount = 12;
    const Vec2 fromSun = p - kSunburst;
    const Vec3 wash = Lerp(Srgb(0xFFA9CF), Srgb(0xC7A4FA), SmoothStep(50, 1150, p.y));
    // A whole number of rays lets the pattern meet itself where the angle jumps from half a turn
    // to minus half a turn. The narrow step turns the cosine into rays and gaps of equal width.
    const float ray = SmoothStep(-0.12f, 0.12f, std::cos(kRayCount * std::atan2(fromSun.x, fromSun.y)));
    const float light = 0.2f * ray * Bell(Length(fromSun), 1150) + 0.8f * Bell(Length(fromSun), 470);
    return Lerp(wash, Srgb(0xFFF8F0), light);
}

/// Mint, with polka dots that shrink into the distance.
Vec3 Counter(Vec2 p) {
    // Grows from 1 at the counter's far edge to about 1.95 at the bottom, where p.y is -1280.
    // Dividing by it spreads the dots as they come nearer.
    const float nearness = 1 + (kCounterTop - p.y) / 1100;
    const Vec2 onTop = Rotate({p.x / nearness, 2100 / nearness}, 45) / 96.0f;
    const float dot = Coverage(Length(glm::fract(onTop) - 0.5f) - 0.11f, 0.016f);
    const Vec3 mint = Lerp(Srgb(0xB9F0E0), Srgb(0x7FD8C6), SmoothStep(kCounterTop, -1150, p.y));
    return Lerp(mint, Vec3(1), 0.45f * dot + 0.3f * Bell(p, {0, kCounterTop}, {520, 260}));
}

Image Room() {
    Image room(std::lround(kSize.x * kPixelsPerUnit), std::lround(kSize.y * kPixelsPerUnit));
    return room.Paint([](Vec2 uv, Vec4& pixel) {
        const Vec2 p = (uv - 0.5f) * kSize;
        pixel = Vec4(p.y > kCounterTop ? Wall(p) : Counter(p), 1);
    });
}

void Scatter(Painter& painter) {
    const Image sparkle = Painter({128, 128}).Fill(Sparkle(60), kPaper).Picture();
    const Image heart = Painter({128, 128}).Fill(Heart(58), kPaper).Picture();
    const Image bokeh = WhiteGlow(128, [](Vec2 p) { return Coverage(Length(p) - 0.85f, 0.12f); });
    constexpr int kColumns = 18;
    constexpr int kRows = 7;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Keeps each thing between 0.15 and 0.85 of its cell, so that neighbours don't heap up.
        // The scatter depends on the index alone.
        const Vec2 cell = Vec2(i % kColumns, i / kColumns) + 0.15f + 0.7f * Vec2(Hash(i, 1), Hash(i, 2));
        // Cells are squares of 213 units, so seven rows reach from -170 to about 1323, just past
        // the top at 1280.
        const Vec2 spot = Vec2(-kSize.x / 2, kCounterTop + 60) + cell * (kSize.x / kColumns);
        const float size = 36 + 44 * Hash(i, 3);
        // As 18 columns divide by 3, a column holds one kind from bottom to top.
        switch (i % 3) {
            case 0: painter.Stamp(sparkle, spot, size, 0, 0.9f); break;
            case 1: painter.Stamp(heart, spot, size, 50 * Hash(i, 4) - 25, 0.35f); break;
            default: painter.Stamp(bokeh, spot, size * 1.2f, 0, 0.22f); break;
        }
    }
}

const Recipe kBackdrop("backdrop", [](const Output& out) {
    Painter painter(kSize, kPixelsPerUnit);
    painter.Stamp(Room(), {}, kSize.x);
    Scatter(painter);
    const Shape skirting = Box({0, kCounterTop + 12}, {kSize.x, 18}, 0);
    painter.Fill(skirting.Moved(0, -8), 0x4E9E98, 0.3f, 14).Fill(skirting, {kPaper, 0xFBE4EA});
    SavePicture(out, "backdrop", painter.Picture(), {.pixelsPerUnit = kPixelsPerUnit});
});

}  // namespace
}  // namespace art::flat
