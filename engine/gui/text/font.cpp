#include "engine/gui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/base/faults.h"

namespace engine {
namespace {

constexpr int kSubpixels = 64;  ///< FreeType's unit of length.

std::vector<FontFile> GameFonts() {
    return {{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand", 0.026f},
            {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", 0.028f}};
}

}  // namespace

struct Font::Faces {
    struct Face {
        FT_Face handle;
        float extraWeight;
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

Font::Font(const std::vector<FontFile>& files) : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) != 0) throw std::runtime_error("FreeType does not start");
    for (const FontFile& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(faces->library, file.path.c_str(), 0, &face) != 0) {
            throw DataError("cannot read the font " + file.path + "; install the package " + file.package);
        }
        faces->list.push_back({face, file.extraWeight});
    }
}

Font::~Font() = default;

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter, 0);
    if (!isNew) return entry->second;
    const auto& [face, extraWeight] = faces->With(letter);
    if (FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM + extraWeight;
    }
    return entry->second;
}

Font::Bitmap Font::Render(char32_t letter, int pixelsPerEm) {
    const auto& [face, extraWeight] = faces->With(letter);
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot glyph = face->glyph;
    const FT_Pos growth = std::lround(extraWeight * pixelsPerEm * kSubpixels);
    FT_Outline_Embolden(&glyph->outline, growth);
    FT_Outline_Translate(&glyph->outline, 0, -growth / 2);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const IVec2 size(glyph->bitmap.width, glyph->bitmap.rows);
    Bitmap bitmap{{glyph->bitmap_left, glyph->bitmap_top - size.y}, size};
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* first = glyph->bitmap.buffer + row * glyph->bitmap.pitch;
        bitmap.values.insert(bitmap.values.end(), first, first + size.x);
    }
    return bitmap;
}

}  // namespace engine
