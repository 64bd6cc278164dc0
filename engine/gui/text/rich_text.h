#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A letter or an inline sprite, with what the tags around it say.
struct Symbol {
    char32_t letter = 0;
    std::optional<int> sprite;
    std::optional<Color> color;
    float scale = 1;  ///< Of the label's size.
};

/// Reads UTF-8 with the tags <sprite=N>, <color=#RRGGBB[AA]>...</color>, <size=N>...</size>, <size=N%> and <br>.
/// Anything else between angle brackets is shown as it stands. `baseSize` is what a scale of 1 stands for.
std::vector<Symbol> ParseRichText(std::string_view text, float baseSize);

}  // namespace engine
