/*
 * Measures and rasterises letters through FreeType. The constructor opens the faces in order of
 * preference, and the list then stays as it is, so a letter resolves to the same face in all three
 * queries. Advances and kerning are read in font units, turned into ems and cached, while bitmaps
 * are rendered anew on each call. The extra weight goes into both the advance and the outline, so
 * the two must change together.
 */
#include "engine/gui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/gui/text/pair_kerning.h"

namespace engine {
namespace {

constexpr int kSubpixels = 64;  ///< FreeType's unit of length.

/// The pairs of the glyph-positioning table, where the face has one.
PairKerning ReadPairKerning(FT_Face face) {
    // The first call, without a buffer, only asks for the length; the second fills the table.
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0 || length == 0) return {};
    std::vector<std::uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) != 0) return {};
    return PairKerning(table);
}

std::vector<FontFile> GameFonts() {
    return {{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand", 0.026f},
            {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", 0.028f}};
}

}  // namespace

struct Font::Faces {
    struct Face {
        FT_Face handle;
        float extraWeight;
        PairKerning pairs;
    };

    ~Faces() { FT_Done_FreeType(library); }

    /// A letter that none has shows as the first one's empty box.
    const Face& With(char32_t letter) const {
        const auto has = [letter](const Face& face) { return FT_Get_Char_Index(face.handle, letter) != 0; };
        const auto found = std::ranges::find_if(list, has);
        return found == list.end() ? list.front() : *found;
    }

    FT_Library library = nullptr;  ///< Owns the faces.
    std::vector<Face> list;
};

Font::Font() : Font(GameFonts()) {}

// If a font fails to open, the already built `faces` is still destroyed and closes the library.
// `files` must not be empty, as `With` falls back on the first face.
Font::Font(const std::vector<FontFile>& files) : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) != 0) throw std::runtime_error("FreeType does not start");
    for (const FontFile& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(faces->library, file.path.c_str(), 0, &face) != 0) {
            throw DataError("cannot read the font " + file.path + "; install the package " + file.package);
        }
        faces->list.push_back({face, file.extraWeight, ReadPairKerning(face)});
    }
}

Font::~Font() = default;

float Font::Advance(char32_t letter) {
    // The entry starts at 0 and keeps it if the glyph fails to load, so each letter is tried once.
    const auto [entry, isNew] = advances.try_emplace(letter, 0);
    if (!isNew) return entry->second;
    const auto& [face, extraWeight, pairs] = faces->With(letter);
    if (FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM + extraWeight;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Widened before the shift, as a 32-bit value cannot be shifted by 32: U+0041 and U+0056 give
    // 0x4100000056.
    const auto [entry, isNew] = kerning.try_emplace(std::uint64_t{left} << 32 | right, 0);
    if (!isNew) return entry->second;
    const Faces::Face& face = faces->With(left);
    if (&face != &faces->With(right)) return 0;  // Two typefaces were never fitted to each other.

    const FT_UInt first = FT_Get_Char_Index(face.handle, left), second = FT_Get_Char_Index(face.handle, right);
    // A typeface that has both tables keeps the same pairs in each; the newer one is the fuller.
    FT_Vector older{};
    if (face.pairs.IsEmpty() && FT_HAS_KERNING(face.handle)) {
        FT_Get_Kerning(face.handle, first, second, FT_KERNING_UNSCALED, &older);
    }
    const int units = face.pairs.IsEmpty() ? static_cast<int>(older.x) : face.pairs.Between(first, second);
    entry->second = static_cast<float>(units) / face.handle->units_per_EM;
    return entry->second;
}

Font::Bitmap Font::Render(char32_t letter, int pixelsPerEm) {
    const auto& [face, extraWeight, pairs] = faces->With(letter);
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // An embedded bitmap has no outline to thicken, and hinting would bend the shape to the pixel
    // grid.
    if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot glyph = face->glyph;
    const FT_Pos growth = std::lround(extraWeight * pixelsPerEm * kSubpixels);
    FT_Outline_Embolden(&glyph->outline, growth);
    // Emboldening pushes the outline up by `growth`; half is taken back to keep it centred in
    // height. At 112 pixels per em and a weight of 0.026, the growth is 186 and the shift -93.
    FT_Outline_Translate(&glyph->outline, 0, -growth / 2);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const IVec2 size(glyph->bitmap.width, glyph->bitmap.rows);
    // `bitmap_top` is the height of the top edge above the baseline, so a top of 80 with 82 rows
    // puts the bottom at -2.
    Bitmap bitmap{{glyph->bitmap_left, glyph->bitmap_top - size.y}, size};
    // FreeType's rows run from the top down here; `pitch` may exceed the width, so it sets the
    // step between rows.
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* first = glyph->bitmap.buffer + row * glyph->bitmap.pitch;
        bitmap.values.insert(bitmap.values.end(), first, first + size.x);
    }
    return bitmap;
}

}  // namespace engine
