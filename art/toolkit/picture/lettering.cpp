/*
 * Turns a line of text into one shape by loading each glyph's outline with FreeType, flattening
 * its curves to points and setting the letters side by side. Flatten collects the contours of a
 * glyph, Text scales and places them, and Filled wraps them all in a single distance function. The
 * finished shape owns its points and needs nothing from FreeType, which is shut down when Text
 * returns.
 */
#include "art/toolkit/picture/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/geometry.h"

namespace art::flat {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr int kCurveSegments = 5;

using Contours = std::vector<Path>;

Vec2 ToVector(const FT_Vector* point) {
    return Vec2(point->x, point->y);
}

Path& OpenContour(void* contours) {
    return static_cast<Contours*>(contours)->back();
}

// The curve starts from the contour's last point, so a contour must already be open. The 0 tells
// FreeType to carry on; any other value would stop the decomposition.
int AddCurve(Path& contour, Vec2 b, Vec2 c, Vec2 d) {
    contour = Joined({contour, Bezier(contour.back(), b, c, d, kCurveSegments)});
    return 0;
}

Contours Flatten(FT_Outline& outline) {
    FT_Outline_Funcs pen{};
    // FreeType takes plain function pointers, so these lambdas cannot capture, and the contour
    // list travels through the untyped user pointer.
    pen.move_to = [](const FT_Vector* to, void* contours) {
        static_cast<Contours*>(contours)->push_back({ToVector(to)});
        return 0;
    };
    pen.line_to = [](const FT_Vector* to, void* contours) {
        OpenContour(contours).push_back(ToVector(to));
        return 0;
    };
    pen.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* contours) {
        // A quadratic curve equals a cubic whose controls lie two thirds of the way from each end
        // to the single control: ends 0 and 6 with control 3 give 2 and 4.
        const auto pulled = [&](Vec2 end) { return Lerp(end, ToVector(control), 2.0f / 3); };
        Path& contour = OpenContour(contours);
        return AddCurve(contour, pulled(contour.back()), pulled(ToVector(to)), ToVector(to));
    };
    pen.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* contours) {
        return AddCurve(OpenContour(contours), ToVector(first), ToVector(second), ToVector(to));
    };
    Contours contours;
    FT_Outline_Decompose(&outline, &pen, &contours);
    return contours;
}

/// Contours inside one another are holes. Beyond `reach` from the letters only the distance to their box is known.
Shape Filled(Contours contours, float reach) {
    Bounds bounds;
    for (const Path& contour : contours) {
        for (const Vec2& point : contour) bounds.Include(Vec3(point, 0));
    }
    return Shape([contours = std::move(contours), bounds, reach](Vec2 p) {
        const float toBox = RoundRectDistance(p - Vec2(bounds.Center()), Vec2(bounds.Size()) / 2.0f, 0);
        // Skips the contours for far points. Growing the result by more than `reach` would
        // therefore follow the box instead of the letters.
        if (toBox > reach) return toBox;
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        for (const Path& contour : contours) {
            const float distance = PolygonDistance(p, contour);
            nearest = std::min(nearest, std::abs(distance));
            // Each contour around the point flips the answer, so in the hole of an O two flips
            // make it outside again.
            inside ^= distance < 0;
        }
        return inside ? -nearest : nearest;
    });
}

}  // namespace

Shape Text(std::string_view text, float size, float spacing) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    // Closing the library also frees the face made from it, on a throw as well.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, kFontFile, 0, &face)) throw std::runtime_error(std::string("cannot load ") + kFontFile);

    // Unscaled loading gives font units: with 1000 to the em and a size of 50, an advance of 600
    // becomes 30.
    const float scale = size / face->units_per_EM;
    Contours contours;
    float pen = 0;
    for (const char letter : text) {
        if (FT_Load_Char(face, letter, FT_LOAD_NO_SCALE)) throw std::runtime_error("cannot load a letter");
        // The next load overwrites the glyph slot, so outline and advance are both used up within
        // this pass.
        for (Path& contour : Flatten(face->glyph->outline)) {
            for (Vec2& point : contour) point = point * scale + Vec2(pen, 0);
            contours.push_back(std::move(contour));
        }
        pen += face->glyph->advance.x * scale + spacing;
    }
    // The pen has counted spacing after the last letter too. At 100 with spacing 4 the text is 96
    // wide and moves left by 48.
    return Filled(std::move(contours), size * 0.4f).Moved((spacing - pen) / 2, 0);
}

}  // namespace art::flat
