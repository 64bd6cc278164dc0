/*
 * Checks text from its markup to its pixels: parsing of tags, breaking into lines, shrinking to
 * fit, kerning and the atlas of drawn letters. The layout tests call LayOutText and read back
 * symbols, pen positions and the size of the block. Kerning is tested both through the loaded font
 * and on a small table built in memory, which gives exact numbers and can be cut short. The fonts
 * and the atlas come from the world's services.
 */
#include "engine/base/faults.h"
#include "engine/gui/text/font.h"
#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/pair_kerning.h"
#include "engine/gui/text/text_layout.h"
#include "engine/render/texture.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using GuiTextTest = WorldTest;

/// Its lines from the top, joined by '|'. A sprite is '#', and spaces are left out.
std::u32string Lines(const TextLayout& layout) {
    std::u32string text;
    // A change of the pen's height marks a new line. The test for empty text keeps a separator
    // from appearing before the first line, whose baseline need not be 0.
    for (float baseline = 0; const auto& [symbol, pen, size] : layout.symbols) {
        if (std::exchange(baseline, pen.y) != pen.y && !text.empty()) text += U'|';
        text += symbol.sprite ? U'#' : symbol.letter;
    }
    return text;
}

TEST_F(GuiTextTest, LinesBreakWhereAReaderExpects) {
    // At size 10 a Chinese letter is 10 wide, so four fit into 43. In the line with '！' the mark
    // may not begin a line, so the letter before it moves down too. The sprite stays with the
    // number after it, an unknown tag remains as plain letters, and each malformed byte becomes
    // one U+FFFD.
    const std::pair<std::string, std::u32string> cases[] = {
        {"mix the bowl", U"mixthe|bowl"},   {"a\nb<br>c", U"a|b|c"},
        {"rose-petals", U"rose-|petals"},   {"0000000000", U"000000|0000"},
        {"解锁新的配料", U"解锁新的|配料"}, {"解锁配料！好", U"解锁配|料！好"},
        {"win <sprite=0>500", U"win|#500"}, {"a<b <x>", U"a<b<x>"},
        {"\xE5 \xFF", U"\uFFFD\uFFFD"},     {"", U""},
    };
    for (const auto& [text, expected] : cases) {
        const TextLayout layout = LayOutText({.text = text, .size = 10, .room = {43, 100}});
        EXPECT_EQ(Lines(layout), expected) << text;
        // Holds for the empty text too, which must still give a usable size.
        EXPECT_LE(layout.blockSize.x, 43) << text;
    }
}

TEST_F(GuiTextTest, TagsNestAndStrayEndsDoNoHarm) {
    // The second argument is the base size, 20, and scales are relative to it: 50% gives 0.5 and
    // 40 gives 2. The leading end tag has nothing to close and is ignored, and the last size is
    // left open.
    const auto symbols = ParseRichText(
        "</color><color=#FF0000>a<size=50%><color=#00FF0000>b</color>c</size></color>d"
        "<size=40><sprite=2>",
        20);
    ASSERT_EQ(symbols.size(), 5u);
    const Color red = Color::Hex(0xFF0000);
    // An empty colour means that no tag sets one. The letter c shows the nesting: closing the
    // inner colour brings back red and not the default, while the size stays halved. The last two
    // digits of the eight-digit colour are its alpha, here 0.
    const std::pair<std::optional<Color>, float> looks[] = {
        {red, 1}, {Color::Hex(0x00FF00, 0), 0.5f}, {red, 0.5f}, {{}, 1}, {{}, 2}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(std::pair(symbols[i].color, symbols[i].scale), looks[i]) << i;
    EXPECT_EQ(symbols[4].sprite, 2);
}

TEST_F(GuiTextTest, TextShrinksNoMoreThanItMust) {
    TextLayoutDef def{.text = "Strawberry", .size = 40, .minSize = 10, .room = {400, 100}};
    // The text fits at its full size, so the smaller minimum must have no effect.
    EXPECT_EQ(LayOutText(def).size, 40);

    def.room.x = 100;
    const TextLayout shrunk = LayOutText(def);
    EXPECT_EQ(shrunk.lineCount, 1) << "a word is not split to save shrinking";
    EXPECT_LE(shrunk.blockSize.x, 100.01f);
    // A lower bound as well as an upper one: the size found has to use nearly the whole width, not
    // just any size that fits.
    EXPECT_GT(shrunk.blockSize.x, 97);

    // Nothing fits into no room, and the search must stop at minSize instead of going on towards
    // 0.
    def.room = {0, 0};
    EXPECT_EQ(LayOutText(def).size, 10);
}

TEST_F(GuiTextTest, PairsThatTheTypefaceKernsStandCloser) {
    Font& font = Service<Font>();
    for (const std::u32string_view pair : {U"AV", U"To", U"LT"}) {
        // Kerning is a fraction of the letter size, so -0.02 is at least 2 units closer at size
        // 100.
        EXPECT_LT(font.Kerning(pair[0], pair[1]), -0.02f) << std::string(pair.begin(), pair.end());
    }
    EXPECT_EQ(font.Kerning(U'n', U'n'), 0);
    EXPECT_EQ(font.Kerning(U'A', U'解'), 0) << "letters of two typefaces";

    // The layout places the letters, and measures the line, by the kerned advances.
    const TextLayout layout = LayOutText({.text = "AVA", .size = 100});
    ASSERT_EQ(layout.symbols.size(), 3u);
    // The gap between two pens is the first letter's advance plus the kerning of the pair; the
    // second letter's own width plays no part.
    const float kerned = 100 * (font.Advance(U'A') + font.Kerning(U'A', U'V'));
    EXPECT_NEAR(layout.symbols[1].pen.x - layout.symbols[0].pen.x, kerned, 0.01f);
    // Three advances and two pairs. The pair VA is looked up separately from AV, as the order of
    // the letters matters.
    EXPECT_NEAR(
        layout.blockSize.x,
        100 * (2 * font.Advance(U'A') + font.Advance(U'V') + font.Kerning(U'A', U'V') + font.Kerning(U'V', U'A')),
        0.01f);
    EXPECT_EQ(LayOutText({.text = "A<size=50%>V</size>", .size = 100}).blockSize.x,
              100 * font.Advance(U'A') + 50 * font.Advance(U'V'))
        << "letters of two sizes are not kerned";
}

/// A glyph-positioning table with one kerning lookup of two subtables: glyph 10 before 20 listed as a pair, then
/// glyphs 10-15 before 20-30 by classes, where 10 is in class 0 and 11-15 in class 1.
std::vector<std::uint8_t> TwoSubtableKerning() {
    // clang-format off
    const std::vector<unsigned> words = {
        1, 0, 0, 10, 24,                  // version 1.0, no scripts, features at 10, lookups at 24
        1, 'k' << 8 | 'e', 'r' << 8 | 'n', 8,  // one feature, "kern"
        0, 1, 0,                          // ... that names lookup 0
        1, 4,                             // one lookup
        2, 0, 2, 10, 34,                  // pair adjustment, subtables at 38 and 62
        1, 12, 4, 0, 1, 18,               // pairs one by one: x advance of the first
        1, 1, 10,                         // covering glyph 10
        1, 20, static_cast<std::uint16_t>(-50),  // 10 before 20
        2, 24, 4, 0, 34, 52, 2, 2,        // pairs by classes
        0, static_cast<std::uint16_t>(-7), 0, static_cast<std::uint16_t>(-30),
        2, 1, 10, 15, 0,                  // covering glyphs 10-15
        1, 10, 6, 0, 1, 1, 1, 1, 1,       // first classes
        2, 1, 20, 30, 1,                  // second classes
    };
    // clang-format on
    std::vector<std::uint8_t> bytes;
    // Font tables are big-endian, so the high byte goes first. A negative value is stored in two's
    // complement: -50 is held as 65486 and written as 0xFF, 0xCE.
    for (const unsigned word : words) bytes.insert(bytes.end(), {std::uint8_t(word >> 8), std::uint8_t(word)});
    return bytes;
}

TEST_F(GuiTextTest, KerningReadsPairsAndClassesAndSurvivesACutTable) {
    const std::vector<std::uint8_t> table = TwoSubtableKerning();
    const PairKerning kerning(table);
    // The first subtable lists 10 before 20 and wins with -50, though the classes would say -7. It
    // covers 10 but has no 25, so that pair goes on to the classes and gets -7. Glyph 12 is in
    // class 1, hence -30. A right glyph of 31 has no class of its own, 16 is not covered, and 20
    // before 10 is the wrong way round, so these give 0.
    const std::tuple<unsigned, unsigned, int> pairs[] = {{10, 20, -50}, {10, 25, -7}, {12, 25, -30},
                                                         {12, 31, 0},   {20, 10, 0},  {16, 20, 0}};
    for (const auto& [left, right, units] : pairs)
        EXPECT_EQ(kerning.Between(left, right), units) << left << " " << right;

    // Tries each shorter length from 0 up, so the cut falls inside headers, offsets and values
    // alike. Losing a pair is acceptable, and so is the -7 of class 0, but not a number put
    // together from something else.
    for (std::size_t length = 0; length < table.size(); ++length) {
        const PairKerning cut(std::span<const std::uint8_t>(table).first(length));
        for (const auto& [left, right, units] : pairs) {
            const int found = cut.Between(left, right);
            EXPECT_TRUE(found == 0 || found == units || found == -7) << length;
        }
    }
}

TEST_F(GuiTextTest, AMissingFontNamesItsPackage) {
    try {
        // The constructor has to throw; FAIL is reached if it returns normally.
        Font font({{folder + "/absent.ttf", "fonts-absent"}});
        FAIL();
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("absent.ttf; install the package fonts-absent"), std::string::npos);
    }
}

TEST_F(GuiTextTest, AFullAtlasStartsOverInsteadOfGrowing) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    // Find comes before GetTexture on purpose: looking up a letter may replace the texture, and
    // the rectangle belongs to the one in use afterwards. It is a fraction of the texture, so it
    // is multiplied by the size to get pixels.
    const auto pixelsOf = [&atlas](char32_t letter) {
        const Rect uv = atlas.Find(letter).uv;
        const Vec2 size = atlas.GetTexture()->Size();
        return atlas.GetTexture()->ReadPixels().Crop(uv.Min() * size, uv.Size() * size).Pixels();
    };
    const std::vector<Pixel> before = pixelsOf(U'A');
    // A weak pointer, so that the test does not keep the texture alive. It expires once the atlas
    // has let go of its first texture, which ends the loop below; the limit of 1000 letters ends
    // it if that does not happen.
    const std::weak_ptr<Texture> first = atlas.GetTexture();
    char32_t letter = U'一';
    while (!first.expired() && letter < U'一' + 1000) atlas.Find(letter++);

    EXPECT_TRUE(first.expired());
    EXPECT_GT(letter - U'一', 300u) << "a screenful of Chinese must fit";
    // The letter A went with the old texture, so this lookup draws it afresh, and it must come out
    // the same.
    EXPECT_TRUE(pixelsOf(U'A') == before);
}

}  // namespace
}  // namespace engine
