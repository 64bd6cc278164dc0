/*
 * Adds a sprite to a mesh as rectangles that leave out its clear areas, so that fewer empty pixels
 * are drawn. The image is divided into a grid, rows of visible cells are merged into strips, and
 * the result is kept for each sprite. AddSpritePart cuts those strips to the part asked for and
 * maps each to its place and texture coordinates.
 */
#include "engine/gui/drawing/sprite_mesh.h"

#include <unordered_map>

#include "engine/base/service.h"
#include "engine/gui/anchors.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int kCellsAcross = 16;
constexpr int kFilterReach = 4;              ///< Pixels that filtering may smear into a clear cell.
constexpr float kWorthTrimming = 300 * 300;  ///< Square units. It takes a second decoding of the file.

bool IsClear(const Image& image, IVec2 cell) {
    // In an image 256 pixels wide, cell 3 spans 48 to 64 and is searched from 44 to 68, the end
    // excluded. Multiplying before dividing leaves no gaps between cells when the size is no
    // multiple of 16.
    const IVec2 min = glm::max(cell * image.Size() / kCellsAcross - kFilterReach, 0);
    const IVec2 max = glm::min((cell + 1) * image.Size() / kCellsAcross + kFilterReach, image.Size());
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            if (image.At(x, y).a > 0) return false;
        }
    }
    return true;
}

/// Adds a strip, or makes the one below it taller.
void AddStrip(std::vector<Rect>& strips, const Rect& strip) {
    // Exact comparison works because sixteenths have no rounding error in a float. Rows arrive in
    // rising y, so a strip only ever grows at its far end.
    const auto below = std::ranges::find_if(strips, [&strip](const Rect& other) {
        return other.x == strip.x && other.width == strip.width && other.Max().y == strip.y;
    });
    if (below == strips.end()) return strips.push_back(strip);
    below->height += strip.height;
}

std::vector<Rect> FindVisibleParts(const Image& image) {
    constexpr float kCell = 1.0f / kCellsAcross;
    std::vector<Rect> strips;
    for (int y = 0; y < kCellsAcross; ++y) {
        // Runs one step past the last cell to close a strip that reaches the edge. With cells 2 to
        // 4 visible, x = 5 adds a strip at 0.125, 0.1875 wide.
        for (int x = 0, first = 0; x <= kCellsAcross; ++x) {
            if (x < kCellsAcross && !IsClear(image, {x, y})) continue;
            if (x > first) AddStrip(strips, {first * kCell, y * kCell, (x - first) * kCell, kCell});
            first = x + 1;
        }
    }
    return strips;
}

class VisibleParts {
public:
    const std::vector<Rect>& Of(const Sprite& sprite, const Rect& place) {
        if (const auto found = known.find(&sprite); found != known.end()) return found->second;
        // Only a sprite that was loaded by name lives, unchanged, as long as this list.
        if (sprite.Name().empty() || place.width * place.height < kWorthTrimming) return whole;
        // The reference stays good as the map grows, since unordered_map does not move its
        // elements.
        return known[&sprite] = FindVisibleParts(sprite.ReadPixels());
    }

private:
    // A member because Of returns a reference to it.
    const std::vector<Rect> whole{{0, 0, 1, 1}};
    std::unordered_map<const Sprite*, std::vector<Rect>> known;
};

}  // namespace

void AddSpritePart(GraphicMesh& mesh, const Sprite& sprite, const Rect& part, const Rect& place, const Color& color) {
    for (const Rect& visible : Service<VisibleParts>().Of(sprite, place)) {
        if (!Overlap(visible, part)) continue;
        const Rect piece = Intersection(visible, part);
        // For a part from 0.5 to 1, a piece from 0.5 to 0.75 fills the first half of place, but
        // takes its texture from 0.5 to 0.75 of the whole sprite.
        mesh.AddRect(ShareOf(piece, part).Within(place), Anchors{piece.Min(), piece.Max()}.Within(sprite.UvRect()),
                     color);
    }
}

}  // namespace engine
