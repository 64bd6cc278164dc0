/*
 * Turns a coverage bitmap into signed distances at half its resolution. The bitmap seeds two fine
 * grids of squared distances, one to the shape and one to what lies outside it. Both are then
 * spread over all their cells, and the difference of their roots, averaged over four cells,
 * becomes one byte of the result. Seeding must be complete before spreading, which overwrites the
 * grids in place.
 */
#include "engine/gui/text/distance_field.h"

namespace engine {
namespace {

// Finite, as `crossing` subtracts two such values and infinities would give NaN.
constexpr float kFar = 1e9f;

/// Gives each cell the least of any cell's value plus the squared distance to it, by the lower envelope of parabolas.
class SquaredDistances {
public:
    explicit SquaredDistances(IVec2 size, float value)
        : size(size), cells(size.x * size.y, value), line(size.x + size.y), apexes(line.size()), starts(line.size()) {}

    float& At(IVec2 cell) { return cells[cell.y * size.x + cell.x]; }

    // A squared distance is the sum of the squares along x and y, so one pass along each axis is
    // enough.
    void Spread() {
        for (int x = 0; x < size.x; ++x) SpreadAlong(&At({x, 0}), size.x, size.y);
        for (int y = 0; y < size.y; ++y) SpreadAlong(&At({0, y}), 1, size.x);
    }

private:
    void SpreadAlong(float* first, int stride, int count) {
        for (int i = 0; i < count; ++i) line[i] = first[i * stride];
        // Where parabola b drops below a, for a < b: equal values at 0 and 3 give 9 / 6 = 1.5.
        const auto crossing = [this](int a, int b) { return (line[b] - line[a] + (b * b - a * a)) / (2 * (b - a)); };

        int last = 0;
        apexes[0] = 0;
        // Apexes that a later parabola hides entirely are dropped, so `starts` keeps rising.
        for (int i = 1; i < count; ++i) {
            while (last > 0 && crossing(apexes[last], i) <= starts[last]) --last;
            starts[last + 1] = crossing(apexes[last], i);
            apexes[++last] = i;
        }
        for (int i = 0, k = 0; i < count; ++i) {
            while (k < last && starts[k + 1] < i) ++k;
            first[i * stride] = line[apexes[k]] + (i - apexes[k]) * (i - apexes[k]);
        }
    }

    IVec2 size;
    std::vector<float> cells;
    std::vector<float> line;
    std::vector<int> apexes;
    std::vector<float> starts;
};

}  // namespace

Font::Bitmap MakeDistanceField(const Font::Bitmap& bitmap, int reach) {
    // The shift rounds down for negatives too: origin -3 with reach 11 gives -2 - 11 = -13, and
    // the offset is -3 + 26 = 23.
    const IVec2 origin = (bitmap.origin >> 1) - reach;
    const IVec2 offset = bitmap.origin - origin * 2;
    const IVec2 size = (offset + bitmap.size + 1) / 2 + reach;

    // A partly covered pixel says how far its centre lies from the edge.
    SquaredDistances toShape(size * 2, kFar), toOutside(size * 2, 0);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const int coverage = bitmap.values[y * bitmap.size.x + x];
            if (coverage == 0) continue;
            const float depth = coverage / 255.0f - 0.5f;
            toShape.At(offset + IVec2(x, y)) = depth < 0 ? depth * depth : 0;
            toOutside.At(offset + IVec2(x, y)) = coverage == 255 ? kFar : (depth > 0 ? depth * depth : 0);
        }
    }
    toShape.Spread();
    toOutside.Spread();

    Font::Bitmap field{origin, size};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float depth = 0;
            for (const IVec2& corner : {IVec2(0, 0), IVec2(1, 0), IVec2(0, 1), IVec2(1, 1)}) {
                const IVec2 cell = IVec2(x, y) * 2 + corner;
                // An eighth is a quarter for the mean of four cells times a half from bitmap
                // pixels to field pixels.
                depth += (std::sqrt(toOutside.At(cell)) - std::sqrt(toShape.At(cell))) / 8;
            }
            // With reach 11, a depth of 5.5 gives 0.75, stored as 191. `reach` must be above 0, as
            // it divides.
            field.values.push_back(static_cast<std::uint8_t>(Clamp01(0.5f + depth / (2 * reach)) * 255 + 0.5f));
        }
    }
    return field;
}

}  // namespace engine
