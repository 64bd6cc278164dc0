#include "engine/base/faults.h"
#include "engine/gui/text/font.h"
#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/text_layout.h"
#include "engine/render/texture.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using GuiTextTest = WorldTest;

/// Its lines from the top, joined by '|'. A sprite is '#', and spaces are left out.
std::u32string Lines(const TextLayout& layout) {
    std::u32string text;
    for (float baseline = 0; const auto& [symbol, pen, size] : layout.symbols) {
        if (std::exchange(baseline, pen.y) != pen.y && !text.empty()) text += U'|';
        text += symbol.sprite ? U'#' : symbol.letter;
    }
    return text;
}

TEST_F(GuiTextTest, LinesBreakWhereAReaderExpects) {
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
        EXPECT_LE(layout.blockSize.x, 43) << text;
    }
}

TEST_F(GuiTextTest, TagsNestAndStrayEndsDoNoHarm) {
    const auto symbols = ParseRichText(
        "</color><color=#FF0000>a<size=50%><color=#00FF0000>b</color>c</size></color>d"
        "<size=40><sprite=2>",
        20);
    ASSERT_EQ(symbols.size(), 5u);
    const Color red = Color::Hex(0xFF0000);
    const std::pair<std::optional<Color>, float> looks[] = {
        {red, 1}, {Color::Hex(0x00FF00, 0), 0.5f}, {red, 0.5f}, {{}, 1}, {{}, 2}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(std::pair(symbols[i].color, symbols[i].scale), looks[i]) << i;
    EXPECT_EQ(symbols[4].sprite, 2);
}

TEST_F(GuiTextTest, TextShrinksNoMoreThanItMust) {
    TextLayoutDef def{.text = "Strawberry", .size = 40, .minSize = 10, .room = {400, 100}};
    EXPECT_EQ(LayOutText(def).size, 40);

    def.room.x = 100;
    const TextLayout shrunk = LayOutText(def);
    EXPECT_EQ(shrunk.lineCount, 1) << "a word is not split to save shrinking";
    EXPECT_LE(shrunk.blockSize.x, 100.01f);
    EXPECT_GT(shrunk.blockSize.x, 97);

    def.room = {0, 0};
    EXPECT_EQ(LayOutText(def).size, 10);
}

TEST_F(GuiTextTest, AMissingFontNamesItsPackage) {
    try {
        Font font({{folder + "/absent.ttf", "fonts-absent"}});
        FAIL();
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("absent.ttf; install the package fonts-absent"), std::string::npos);
    }
}

TEST_F(GuiTextTest, AFullAtlasStartsOverInsteadOfGrowing) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const auto pixelsOf = [&atlas](char32_t letter) {
        const Rect uv = atlas.Find(letter).uv;
        const Vec2 size = atlas.GetTexture()->Size();
        return atlas.GetTexture()->ReadPixels().Crop(uv.Min() * size, uv.Size() * size).Pixels();
    };
    const std::vector<Pixel> before = pixelsOf(U'A');
    const std::weak_ptr<Texture> first = atlas.GetTexture();
    char32_t letter = U'一';
    while (!first.expired() && letter < U'一' + 1000) atlas.Find(letter++);

    EXPECT_TRUE(first.expired());
    EXPECT_GT(letter - U'一', 300u) << "a screenful of Chinese must fit";
    EXPECT_TRUE(pixelsOf(U'A') == before);
}

}  // namespace
}  // namespace engine
