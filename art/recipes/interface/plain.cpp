// White figures for tinting, and backgrounds.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

Image White(const Shape& shape, float size) {
    return Painter(Vec2(size)).Fill(shape, kPaper).Picture();
}

Image Rays() {
    constexpr int kRayCount = 14;
    return WhiteGlow(512, [](Vec2 p) {
        // The angle is measured from straight up, so one ray points upwards. The count must be a
        // whole number for the rays to join where the angle jumps from 180 to -180 degrees.
        const float ray = SmoothStep(-0.25f, 0.35f, std::cos(kRayCount * std::atan2(p.x, p.y)));
        // The first factor merges the rays into a solid glow at the centre. The second fades them
        // to nothing at length 1, so the picture's edge does not show.
        return Lerp(ray, 1, Bell(Length(p), 0.25f)) * SmoothStep(1, 0.15f, Length(p));
    });
}

/// Hearts and sparkles in staggered rows, clear between them.
Image Wallpaper() {
    // Figures sit at 64 units from both axes of a 256 tile, so neighbours are 128 apart across the
    // seam as well. None reaches the edge, which keeps the repeat unbroken.
    const Shape hearts = Heart(30).Turned(14).Moved(-64, 64) | Heart(22).Turned(-16).Moved(64, -64);
    const Shape sparkles = Sparkle(22).Moved(64, 64) | Sparkle(17).Moved(-64, -64);
    return White(hearts | sparkles | Circle({0, 0}, 5), 256);
}

Image Backdrop(Ink wash) {
    // The tile is halved to suit the painter's scale of 0.5, which in turn matches the
    // pixelsPerUnit given when the backdrops are saved. Change the three together.
    const Image wallpaper = Wallpaper().Shrunk(2);
    Painter painter({1080, 1920}, 0.5f);
    // The box is larger than the picture, so its smoothed edges fall outside.
    painter.Fill(Box({}, {600, 1000}, 0), wash);
    Image picture = painter.Picture();
    picture.Paint([&](Vec2 uv, Vec4& pixel) {
        const Vec2 p = (uv - 0.5f) * picture.Size();
        // Dividing by the tile's size turns pixels into tile widths. Most points lie beyond the
        // first tile, so the sampling has to wrap.
        const float motif = wallpaper.Sample(Rotate(p, 12) / wallpaper.Size(), true).a;
        pixel = Lerp(pixel, Vec4(1), 0.26f * motif + 0.4f * Bell(p, {0, 60}, {240, 320}));
    });
    return picture;
}

const Recipe kFigures("figures", [](const Output& out) {
    SavePicture(out, "circle", White(Circle({}, 127), 256));
    // The ring spans 101 to 127, which leaves 1 unit for a smooth outer edge.
    SavePicture(out, "ring", White(Circle({}, 114).Edge(13), 256));
    SavePicture(out, "rounded", White(Box({}, {47.5f, 47.5f}, 32), 96), {.border = glm::ivec4(36)});
    SavePicture(out, "rays", Rays(), {.pixelsPerUnit = 0.5f});
    SavePicture(out, "glow", WhiteGlow(128, [](Vec2 p) { return SmoothStep(1, 0, Length(p)); }),
                {.pixelsPerUnit = 0.25f});
});

const Recipe kBackdrops("backdrops", [](const Output& out) {
    SavePicture(out, "pattern", Wallpaper(), {.repeat = true});
    SavePicture(out, "backdrop_pink", Backdrop({0xFFB9D6, 0xDDBDFA}), {.pixelsPerUnit = 0.5f});
    SavePicture(out, "backdrop_mint", Backdrop({0xA9DFFA, 0x9FE8CE}), {.pixelsPerUnit = 0.5f});
    SavePicture(out, "backdrop_gold", Backdrop({0xFFDF9A, 0xFFB9B4}), {.pixelsPerUnit = 0.5f});
});

}  // namespace
}  // namespace art::flat
