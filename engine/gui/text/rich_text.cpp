/*
 * Turns tagged UTF-8 into a flat list of symbols that each carry their own colour and scale. The
 * parser walks the text from the front: a tag it accepts changes the colour or scale stack or adds
 * a symbol, and the rest is taken one letter at a time with the current tops of the stacks. A
 * rejected tag thus comes out as plain letters, beginning with its '<'.
 */
#include "engine/gui/text/rich_text.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t kUnreadable = U'\uFFFD';

/// Takes one letter off the front of `text`.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the number of bytes: 0xE4 0xBD 0xA0 has three, the lead keeps 0x4, and
    // the result is U+4F60. A single one marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;

    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, so a letter right after a broken sequence is still
        // read.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kUnreadable;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base = 10) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, base);
    // The digits must fill the whole string: "12a" and an empty one are refused.
    return error == std::errc() && end == digits.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const std::optional<std::uint32_t> number = ParseNumber(text.substr(1), 16);
    if (!number) return std::nullopt;
    return text.size() == 7 ? Color::Hex(*number) : Color::Hex(*number >> 8, (*number & 255) / 255.0f);
}

class Parser {
public:
    explicit Parser(float baseSize) : baseSize(baseSize) {}

    std::vector<Symbol> Parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
            if (end != text.npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else if (const char32_t letter = TakeLetter(text); letter != U'\r') {
                Add(letter == U'\t' ? U' ' : letter);
            }
        }
        // Moves the symbols out, so a parser serves one text.
        return std::move(symbols);
    }

private:
    Symbol& Add(char32_t letter) { return symbols.emplace_back(Symbol{letter, {}, colors.back(), scales.back()}); }

    bool ApplyTag(std::string_view tag) {
        if (const std::size_t equals = tag.find('='); equals != tag.npos) {
            return ApplyTag(tag.substr(0, equals), tag.substr(equals + 1));
        }
        if (tag == "br") Add(U'\n');
        // The bottom entry stays, as `Add` reads the top; a surplus closing tag is swallowed
        // without effect.
        if (tag == "/color" && colors.size() > 1) colors.pop_back();
        if (tag == "/size" && scales.size() > 1) scales.pop_back();
        return tag == "br" || tag == "/color" || tag == "/size";
    }

    bool ApplyTag(std::string_view name, std::string_view value) {
        const bool isPercent = name == "size" && value.ends_with('%');
        const std::optional<std::uint32_t> number = ParseNumber(value.substr(0, value.size() - isPercent));
        if (name == "sprite" && number) {
            Add(0).sprite = static_cast<int>(*number);
        } else if (name == "size" && number) {
            // Relative to the label, not to an enclosing size: with a base of 40, both 20 and 50%
            // push 0.5.
            scales.push_back(*number / (isPercent ? 100 : baseSize));
        } else if (const std::optional<Color> color = ParseColor(value); name == "color" && color) {
            colors.push_back(color);
        } else {
            return false;
        }
        return true;
    }

    float baseSize;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> scales{1};
    std::vector<Symbol> symbols;
};

}  // namespace

std::vector<Symbol> ParseRichText(std::string_view text, float baseSize) {
    return Parser(baseSize).Parse(text);
}

}  // namespace engine
