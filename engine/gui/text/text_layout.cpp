/*
 * Breaks parsed text into lines, shrinks it if needed and places its symbols. Lines are filled
 * greedily and measured in ems, so one size factor turns them into final units. A `Block` is a
 * complete attempt at one size, and the search builds new ones because breaks move with the size.
 * Lines only view the symbol vector in `LayOutText`, which must outlive them. Breaking, measuring
 * and placing use the same kerning and advances and must stay in step.
 */
#include "engine/gui/text/text_layout.h"

#include <span>

#include "engine/base/service.h"
#include "engine/gui/text/font.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.01f;  ///< A room made to measure must fit in spite of rounding.
constexpr int kShrinkSteps = 7;
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。！？、：；）》」』】…”’,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘($";

struct Line {
    std::span<const Symbol> symbols;
    float width = 0;  ///< In ems of the label's size, as is the scale.
    float scale = 0;
    bool splitsWord = false;
};

float Advance(const Symbol& symbol) {
    return symbol.scale * (symbol.sprite ? kInlineSpriteAdvance : Service<Font>().Advance(symbol.letter));
}

/// The kerning that brings a letter closer to the letter before it, in ems of the label's size.
float Kerning(const Symbol& before, const Symbol& after) {
    if (before.sprite || after.sprite || before.scale != after.scale) return 0;
    return before.scale * Service<Font>().Kerning(before.letter, after.letter);
}

/// How far the pen moves from `symbols[i - 1]` to the end of `symbols[i]`.
float AdvanceAt(std::span<const Symbol> symbols, std::size_t i) {
    return (i > 0 ? Kerning(symbols[i - 1], symbols[i]) : 0) + Advance(symbols[i]);
}

bool MayBreakBetween(const Symbol& before, const Symbol& after) {
    // Tested first, so a space allows a break even before a mark of `kNeverFirst`.
    if (before.letter == U' ') return true;
    if (before.sprite || kNeverLast.find(before.letter) != kNeverLast.npos) return false;
    if (kNeverFirst.find(after.letter) != kNeverFirst.npos) return false;
    return before.letter == U'-' || before.letter >= kFirstIdeograph || after.letter >= kFirstIdeograph;
}

Line MeasureLine(std::span<const Symbol> symbols) {
    while (!symbols.empty() && symbols.back().letter == U' ') symbols = symbols.first(symbols.size() - 1);
    // A blank line takes the label's own scale, so it still has height.
    Line line{symbols, 0, symbols.empty() ? 1.0f : 0.0f};
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        line.width += AdvanceAt(symbols, i);
        line.scale = std::max(line.scale, symbols[i].scale);
    }
    return line;
}

/// Takes a line off the front of `rest`.
Line TakeLine(std::span<const Symbol>& rest, float maxWidth) {
    std::size_t end = 0;
    std::size_t lastBreak = 0;
    bool isFull = false;
    for (float width = 0; end < rest.size() && rest[end].letter != U'\n'; ++end) {
        width += AdvanceAt(rest, end);
        // The first symbol is taken even if too wide, so each line makes progress; spaces may
        // overhang, as `MeasureLine` trims them.
        if (end == 0 || rest[end].letter == U' ') continue;
        // Noted before the width is tested, so a break right before the overflowing symbol counts.
        // With room for 4 ems and 1 em a symbol, "ab cd" overflows at "d" and breaks at index 3.
        if (MayBreakBetween(rest[end - 1], rest[end])) lastBreak = end;
        isFull = width > maxWidth;
        if (isFull) break;
    }
    if (isFull && lastBreak > 0) end = lastBreak;

    Line line = MeasureLine(rest.first(end));
    line.splitsWord = isFull && lastBreak == 0;
    // A newline is dropped with the line it ends, so one at the very end adds no further line.
    rest = rest.subspan(isFull || end == rest.size() ? end : end + 1);
    return line;
}

struct Block {
    Block(std::span<const Symbol> symbols, const TextLayoutDef& def, float size) : size(size) {
        while (!symbols.empty()) {
            const Line line = TakeLine(symbols, def.wraps ? (def.room.x + kTolerance) / size : kEndlessRoom);
            lines.push_back(line);
            extent = {std::max(extent.x, line.width * size), extent.y + line.scale * def.lineHeight * size};
        }
        // A word split for lack of room counts as not fitting, so smaller sizes are tried first.
        fits = extent.x <= def.room.x + kTolerance && extent.y <= def.room.y + kTolerance &&
               std::ranges::none_of(lines, &Line::splitsWord);
    }

    float size;
    std::vector<Line> lines;
    Vec2 extent;
    bool fits;
};

Block LargestThatFits(std::span<const Symbol> symbols, const TextLayoutDef& def) {
    Block full(symbols, def, def.size);
    if (full.fits || def.minSize <= 0 || def.minSize >= def.size) return full;

    // `large` is known not to fit; `small` fits or is the minimum, which is used even if it
    // overflows. Seven halvings cut the range to 1/128: from 20 to 40, to about 0.16.
    float small = def.minSize, large = def.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (Block(symbols, def, middle).fits ? small : large) = middle;
    }
    return Block(symbols, def, small);
}

}  // namespace

TextLayout LayOutText(const TextLayoutDef& def) {
    if (def.size <= 0) return {};
    const std::vector<Symbol> symbols = ParseRichText(def.text, def.size);
    const Block block = LargestThatFits(symbols, def);
    TextLayout layout{{}, block.extent, block.size, static_cast<int>(block.lines.size())};

    float top = block.extent.y;
    for (const Line& line : block.lines) {
        const float em = line.scale * block.size;
        // The line's middle lies half its height below `top`, and the baseline `kTextMiddle` ems
        // lower: with top 24, em 20 and line height 1.2, that is 24 - 20 * 0.95 = 5.
        Vec2 pen{(block.extent.x - line.width * block.size) * def.alignment,
                 top - em * (def.lineHeight / 2 + kTextMiddle)};
        for (std::size_t i = 0; i < line.symbols.size(); ++i) {
            const Symbol& symbol = line.symbols[i];
            if (i > 0) pen.x += Kerning(line.symbols[i - 1], symbol) * block.size;
            if (symbol.letter != U' ') layout.symbols.push_back({symbol, pen, symbol.scale * block.size});
            pen.x += Advance(symbol) * block.size;
        }
        top -= em * def.lineHeight;
    }
    return layout;
}

}  // namespace engine
