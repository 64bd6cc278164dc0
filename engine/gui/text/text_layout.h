#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/gui/text/rich_text.h"

namespace engine {

inline constexpr float kEndlessRoom = std::numeric_limits<float>::infinity();
/// Half the height of a capital, in ems: lines and inline sprites are centred on it.
inline constexpr float kTextMiddle = 0.35f;
inline constexpr float kInlineSpriteAdvance = 1.3f;  ///< In ems.

struct TextLayoutDef {
    std::string text;
    float size = 1;        ///< Of an em.
    float minSize = 0;     ///< If above 0, the text shrinks as far as this to fit the room.
    float lineHeight = 1;  ///< In ems.
    bool wraps = true;
    Vec2 room{kEndlessRoom};
    float alignment = 0;  ///< Of the lines to each other: 0 is left, 1 is right.

    bool operator==(const TextLayoutDef&) const = default;
};

/// A text broken into lines. It holds at every scale, as letters are never fitted to pixels.
struct TextLayout {
    struct Placed {
        Symbol symbol;
        Vec2 pen;    ///< On the baseline, from the bottom left corner of the block.
        float size;  ///< Of an em.
    };

    std::vector<Placed> symbols;  ///< Without the spaces.
    Vec2 blockSize;
    float size = 0;  ///< After shrinking.
    int lineCount = 0;
};

/// Lines break at spaces, after hyphens and between Chinese letters; a word longer than a line breaks where it must.
TextLayout LayOutText(const TextLayoutDef& def);

}  // namespace engine
