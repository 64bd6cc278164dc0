// Full-colour icons of body parts and cosmetics.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

// Paints eleven icons and saves them as stickers. A motif is a function that lays shapes on a
// Painter from back to front, so the order of its calls decides what covers what. Cheeks and Face
// share the resting face of Portrait and pass in what is worn on it; FaceMask and Container share
// Jar in the same way. The table at the end pairs motifs with names and is the place to add
// another.
constexpr std::uint32_t kLiner = 0x4A2238;
constexpr Tone kClay{0xC4EEA8, 0x96D680, 0x68B466, 0x4E9458};

/// A line drawn with a brush: it swells to `belly` and is lifted off to a point.
Shape Swish(const Path& path, float start, float belly) {
    // Gives the distance to the line less the brush's radius there, so it is negative inside the
    // stroke. With a start of 2 and a belly of 6.5 the radii are 2, 4.25, 6.5, 6.5 and 1.2, spread
    // along the path from its first point to its last; reversing the path moves the point to the
    // other end. The path is copied because the shape outlives this call.
    return Shape([path, radii = std::vector{start, (start + belly) / 2, belly, belly, 1.2f}](Vec2 p) {
        const PathPoint nearest = Nearest(p, path);
        return nearest.distance - Spline(radii, nearest.t);
    });
}

void Lips(Painter& painter) {
    const Path bow =
        Joined({Bezier({-80, 6}, {-54, 18}, {-34, 62}, {0, 34}), Bezier({0, 34}, {34, 62}, {54, 18}, {80, 6})});
    // Runs from right to left, against `bow`, so that the two joined make one loop. In the same
    // direction they would cross.
    const Path parting = SplinePath({{80, 6}, {40, 8}, {0, 4}, {-40, 8}, {-80, 6}});
    const Shape lower = Polygon(
        Joined({Bezier({-80, 4}, {-46, -76}, {46, -76}, {80, 4}), Bezier({80, 4}, {30, -26}, {-30, -26}, {-80, 4})}));
    // The teeth go down first and show through the gap that is left between the lips.
    painter.Fill(Ellipse({0, -2}, {66, 20}), {0xE8D0DA, kPaper});
    painter.Puff(lower.Grown(3), kRed, {.bevel = 22, .gloss = 0.4f});
    painter.Puff(Polygon(Joined({bow, parting})).Grown(3), kRed, {.bevel = 20});
    painter.Fill(Pill({}, {15, 4.5f}).Turned(-10).Moved(-18, -33), kPaper, 0.7f, 1.5f);
}

void Eye(Painter& painter) {
    const Path lid = Bezier({-68, -26}, {-50, 36}, {36, 42}, {64, -8});
    const Shape opening = Polygon(Joined({lid, Bezier({64, -8}, {44, -58}, {-34, -62}, {-68, -26})}));
    // The extra point closes the shape behind the eye, where the opening covers it later.
    const Shape shadow = Polygon(Joined({Bezier({-70, -24}, {-66, 74}, {52, 80}, {72, 2}), {{0, -20}}}));
    const Vec2 iris(-2, -12);
    painter.Puff(shadow.Grown(4), {0xE2B4F6, 0xB565C8, 0x9248B0, kLilac.line},
                 {.bevel = 20, .gloss = 0.4f, .outline = 0});
    painter.Fill(opening.Grown(3), kSkin.line).Fill(opening, {0xE4DCF0, kPaper});
    // Cutting the iris with the opening keeps it from spilling over the lids.
    painter.Fill(Circle(iris, 35) & opening, 0x1E5E5C).Fill(Circle(iris, 31) & opening, {0x1F7C76, 0x62DCC0});
    painter.Fill(Circle(iris, 17), 0x2A1419);
    painter.Fill(Circle(iris + Vec2(-13, 12), 9) | Circle(iris + Vec2(14, -14), 4), kPaper);
    // Lid and wing are one path, so the brush is full over the lid and thins out just once, at the
    // tip of the wing.
    painter.Fill(Swish(Joined({lid, Bezier({64, -8}, {70, -8}, {78, -4}, {84, 4}, 6)}), 2, 6.5f), kLiner);
    painter.Fill(Swish(Bezier({38, 13}, {54, 6}, {68, 12}, {76, 24}), 4, 3.4f), kLiner);
    painter.Fill(Swish(Bezier({14, 22}, {34, 18}, {50, 26}, {58, 40}), 4, 3.4f), kLiner);
}

/// A resting face; `treatment` paints what is worn on her skin.
void Portrait(Painter& painter, const Motif& treatment) {
    const Shape head = Ellipse({0, -14}, {65, 63});
    painter.Puff(Circle({0, 64}, 22), kChestnut, {.gloss = 0.3f});
    painter.Puff(Ellipse({0, 4}, {76, 62}), kChestnut, {.bevel = 24, .gloss = 0.3f});
    painter.Puff(Circle({67, -20}, 11).Mirrored(), kSkin, {.bevel = 8, .gloss = 0, .outline = 2});
    // The second ellipse cuts the forehead off at y = 38, below the head's own top at 49, and the
    // hair painted before shows above it.
    painter.Puff(head & Ellipse({0, -30}, {80, 68}), kSkin, {.bevel = 26, .gloss = 0, .outline = 2});
    // Comes after the skin but before the band, the closed eyes, the nose and the lips, so a
    // treatment cannot cover those. It has to fit a face with eyes near (±27, -4) and a mouth near
    // (0, -53).
    treatment(painter);
    painter.Puff(Stroke(Bezier({-62, 12}, {-42, 54}, {42, 54}, {62, 12}), 7.5f), kRose, {.bevel = 8, .outline = 2});
    const Shape lashes = Taper({38, -14}, {46, -16}, 2.5f, 1.2f) | Taper({32, -18}, {37, -24}, 2.3f, 1.2f);
    // Drawn for one eye and mirrored; the brackets make the lashes go with it.
    painter.Fill((Stroke(Arc({27, -4}, 14, 205, 335), 3) | lashes).Mirrored(), kLiner);
    painter.Fill(Stroke(Arc({0, -29}, 6, 220, 320), 1.6f), kSkin.line, 0.7f);
    painter.Fill(Polygon(Joined({Bezier({-13, -47}, {-8, -60}, {8, -60}, {13, -47}), {{0, -49}}})).Grown(2.5f),
                 {kRed.mid, kRed.light});
}

void Cheeks(Painter& painter) {
    Portrait(painter, [](Painter& skin) {
        skin.Tint(Ellipse({37, -38}, {18, 13}).Mirrored(), 0xFF5C8A, 0.9f, 7);
        skin.Fill(Sparkle(7).Moved(41, -37).Mirrored(), kPaper, 0.9f);
    });
}

void Face(Painter& painter) {
    Portrait(painter, [](Painter& skin) {
        // Taken out of the mask so that bare skin stays round the eyes and the mouth. Just the
        // eye's ellipse is mirrored, the mouth's being centred already.
        const Shape holes = Ellipse({28, -13}, {20, 14}).Mirrored() | Ellipse({0, -53}, {21, 13});
        skin.Puff(Ellipse({0, -17}, {58, 55}) - holes, kClay, {.bevel = 7, .gloss = 0.5f, .outline = 0});
    });
}

void EyeShadow(Painter& painter) {
    painter.Puff(Box({0, 38}, {72, 36}, 15), kLilac, {.bevel = 10})
        .Fill(Box({0, 39}, {58, 23}, 8), {0xE9F8FF, 0xB4E2FA});
    painter.Fill(Stroke({{-34, 26}, {-14, 52}}, 5) | Stroke({{-14, 26}, {6, 52}}, 2), kPaper, 0.8f);
    painter.Puff(Box({0, -36}, {80, 36}, 15), kLilac, {.bevel = 10});
    float x = -48;
    for (const Tone& tone : {kPink, kGold, kMint}) {
        // A pan of radius 18 on a disc of 22 leaves a pale rim of 4. The three stand at x = -48, 0
        // and 48.
        painter.Fill(Circle({x, -36}, 22), kPaper).Puff(Circle({x, -36}, 18), tone, {.gloss = 0.5f, .outline = 0});
        x += 48;
    }
}

void Blush(Painter& painter) {
    const Vec2 pan(-16, 10);
    painter.Puff(Circle(pan, 66), kGold, {.bevel = 10});
    painter.Puff(Circle(pan, 51), {0xFFB0BC, 0xFF7C96, 0xE85A7E, kGold.dark}, {.bevel = 30, .gloss = 0.2f});
    painter.Fill(Heart(26).Moved(pan), 0xFFD5DC, 0.9f);
    // The brush is drawn upright about the origin, and this places its parts alike so that they
    // stay fitted together. The turn comes before the move; the other way round, it would swing
    // the brush about the picture's centre.
    const auto place = [](const Shape& part) { return part.Turned(-24).Moved(44, -18); };
    painter.Puff(place(Taper({0, -6}, {0, -58}, 10, 7)), kLilac, {.bevel = 9});
    painter.Puff(place(Blend(Taper({0, 12}, {0, 40}, 10, 20), Ellipse({0, 44}, {25, 18}), 8)), kRose, {.gloss = 0.3f});
    // Painted last, to cover the joint between the handle and the bristles.
    painter.Puff(place(Box({0, 2}, {13, 11}, 4)), kGold, {.bevel = 7});
}

void Jar(Painter& painter, const Tone& glass, const Shape& emblem, std::uint32_t emblemColor) {
    painter.Puff(Box({0, -24}, {70, 48}, 28), glass, {.bevel = 26});
    painter.Puff(Box({0, 42}, {68, 24}, 13), kCream, {.bevel = 14})
        .Puff(Pill({0, 19}, {70, 5}), kGold, {.bevel = 5, .outline = 2});
    // `emblem` must be centred on the origin and fit the paper oval, which reaches 38 to the sides
    // and 28 up and down.
    painter.Fill(Ellipse({0, -29}, {38, 28}), kPaper).Fill(emblem.Moved(0, -29), emblemColor);
}

void FaceMask(Painter& painter) {
    Jar(painter, kClay, Leaf({-15, -13}, {15, 13}, 11), kGreen.mid);
}

void Container(Painter& painter) {
    Jar(painter, kLilac, Heart(20), kPink.mid);
}

const Recipe kBeautyIcons("beauty_icons", [](const Output& out) {
    const std::pair<std::string, Motif> icons[] = {
        {"lips", Lips},           {"eyes", Eye},           {"cheeks", Cheeks},
        {"face", Face},           {"lipstick", Lipstick},  {"eye_shadow", EyeShadow},
        {"blush", Blush},         {"face_mask", FaceMask}, {"ingredient", Strawberry},
        {"container", Container}, {"bowl", MixingBowl},
    };
    // The name becomes part of the picture's own, as in icon_lips, so renaming an entry renames
    // what is saved.
    for (const auto& [name, motif] : icons) SavePicture(out, "icon_" + name, Sticker(motif, 256));
});

}  // namespace
}  // namespace art::flat
