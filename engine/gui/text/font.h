#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

struct FontFile {
    std::string path;
    std::string package;    ///< What to install when it is missing.
    float extraWeight = 0;  ///< How much its strokes are thickened, in ems.
};

/// The interface's letters: each comes from the first of several typefaces that has it. A service.
class Font {
public:
    /// A letter in one byte a pixel, bottom row first.
    struct Bitmap {
        IVec2 origin;  ///< From the pen to its bottom left corner.
        IVec2 size;
        std::vector<std::uint8_t> values;
    };

    /// Quicksand Bold, then WenQuanYi Micro Hei.
    Font();
    /// Throws a DataError that names the file and its package if one cannot be read.
    explicit Font(const std::vector<FontFile>& files);
    ~Font();

    /// How far the pen moves on, in ems.
    float Advance(char32_t letter);
    /// What to add to the advance of `left` when `right` follows it, in ems: negative for a pair such as "AV"
    /// that stands closer. 0 for letters of two typefaces.
    float Kerning(char32_t left, char32_t right);
    /// How much of each pixel it covers.
    Bitmap Render(char32_t letter, int pixelsPerEm);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kerning;  ///< By the left letter in the upper half, the right below.
};

}  // namespace engine
