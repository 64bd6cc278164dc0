// Rings that go over a round portrait.

#include "art/baker/recipe.h"
#include "art/recipes/interface/glyphs.h"
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

// The metal band lies between these two radii. Its centre line is (100 + 122) / 2 = 111, with 11
// on either side, and the beads follow that line.
constexpr float kRankHole = 100;
constexpr float kRankRim = 122;

/// Each rank keeps the ornaments of the one before and gains more.
struct RankLook {
    Tone metal;
    Tone jewel;
    int leaves = 0;
    int feathers = 0;
    // One gives the large middle star, and three add a mirrored pair beside it. A crown takes the
    // middle place, so a look with three stars and a crown shows the pair alone.
    int stars = 0;
    bool beads = false;
    bool crown = false;
};

// Fields are filled by position, and omitted ones stay zero or false. The order sets the number in
// the picture's name, so a row inserted here renumbers those after it.
const RankLook kRanks[] = {
    {kRose, kPink},
    {kBronze, kCoral, 2},
    {kSilver, kBlue, 3, 0, 1},
    {kMint, kPink, 4, 0, 1, true},
    {kBlue, kGold, 5, 0, 3, true},
    {kLilac, kPink, 0, 3, 3, true},
    {kCoral, kMint, 0, 4, 3, true},
    {kPink, kGold, 0, 4, 0, true, true},
    {kGold, kRed, 0, 5, 0, true, true},
    {kGold, kLilac, 0, 6, 3, true, true},
};

void PaintFoliage(Painter& painter, const RankLook& look) {
    // Counting down paints the lowest index last, so a leaf lies over the one that follows it
    // along the ring. Five leaves stand at -68, -49, -30, -11 and 8 degrees.
    for (int i = look.leaves - 1; i >= 0; --i) {
        const float angle = -68 + 19.0f * i;
        const Shape leaf = Leaf(Direction(angle) * 118.0f, Direction(angle + 17) * 160.0f, 14);
        painter.Puff(leaf.Mirrored(), look.metal, {.bevel = 12});
    }
    for (int i = 0; i < look.feathers; ++i) {
        const float angle = -52 + 15.0f * i;
        // The base at 108 falls within the band, which is painted later and hides it. The tips
        // reach further out step by step, from 154 to 181.5 for six feathers.
        const Shape feather = Leaf(Direction(angle - 8) * 108.0f, Direction(angle + 16) * (154 + 5.5f * i), 17);
        painter.Puff(feather.Mirrored(), i % 2 ? kCream : look.metal, {.bevel = 14});
    }
}

void PaintCrest(Painter& painter, const RankLook& look) {
    if (look.crown) {
        painter.Puff(CrownSign().Scaled(0.58f).Moved(0, 136), kGold, {.bevel = 10});
        painter.Puff(Circle({0, 126}, 9), look.jewel, {.bevel = 9, .outline = 2});
    }
    if (look.stars > 1) {
        const Shape star = Star(20).Moved(0, 122).Turned(look.crown ? 36 : 24);
        painter.Puff(star.Mirrored(), kGold, {.bevel = 9});
    }
    if (look.stars > 0 && !look.crown) painter.Puff(Star(30).Moved(0, 126), kGold, {.bevel = 12});
}

Image RankFrame(const RankLook& look) {
    constexpr float kMiddle = (kRankHole + kRankRim) / 2;
    Painter painter({400, 400});
    // Foliage goes first so that the ring covers its inner ends. The crest and the heart come
    // after the ring because they lie on top of it.
    PaintFoliage(painter, look);
    painter.Puff(Circle({}, kMiddle).Edge(kRankRim - kMiddle), look.metal, {.bevel = 12});
    if (look.beads) painter.Puff(Circle({0, kMiddle}, 5).Around(20), kCream, {.bevel = 5, .outline = 0});
    PaintCrest(painter, look);
    painter.Puff(Heart(30).Moved(0, -118), look.jewel, {.bevel = 20});
    return painter.Border(5).Shadow(3, 6).Picture();
}

Image AvatarFrame(const Tone& tone) {
    Painter painter({320, 320});
    painter.Puff(Circle({}, 135).Edge(9), tone, {.bevel = 10, .outline = 0});
    return painter.Border(5).Shadow(3, 6).Picture();
}

const Recipe kRankFrames("rank_frames", [](const Output& out) {
    int rank = 0;
    for (const RankLook& look : kRanks) SavePicture(out, "rank_frame_" + std::to_string(++rank), RankFrame(look));
});

const Recipe kAvatarFrames("avatar_frames", [](const Output& out) {
    SavePicture(out, "avatar_frame_selected", AvatarFrame(kPink));
    SavePicture(out, "avatar_frame_deselected", AvatarFrame(kCream));
});

}  // namespace
}  // namespace art::flat
