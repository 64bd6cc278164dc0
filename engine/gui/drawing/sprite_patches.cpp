/*
 * Splits a sprite into a grid of 16 by 16 cells and joins cells of one kind into rectangles. Cells
 * are joined into strips along each row, and strips of equal extent are stacked into patches;
 * clear ones are dropped on the way. The result is stored under the sprite's address, so its
 * pixels are read once.
 */
#include "engine/gui/drawing/sprite_patches.h"

#include "engine/render/sprite.h"

namespace engine {
namespace {

using Patch = SpritePatches::Patch;

constexpr int kCellsAcross = 16;
constexpr float kCell = 1.0f / kCellsAcross;
constexpr int kFilterReach = 4;          ///< Pixels that filtering may smear into a cell.
constexpr float kLargeArea = 400 * 400;  ///< In square units.

/// Every clear pixel counts as Pixel().
std::optional<Pixel> FlatColorOf(const Image& image, IVec2 cell) {
    const auto at = [&image](int x, int y) { return image.At(x, y).a > 0 ? image.At(x, y) : Pixel(); };
    // The border makes neighbouring cells overlap: in an image 256 pixels wide, cell 3 tests
    // pixels 44 to 67 instead of 48 to 63.
    const IVec2 min = glm::max(cell * image.Size() / kCellsAcross - kFilterReach, 0);
    const IVec2 max = glm::min((cell + 1) * image.Size() / kCellsAcross + kFilterReach, image.Size());
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            if (at(x, y) != at(min.x, min.y)) return std::nullopt;
        }
    }
    return at(min.x, min.y);
}

std::vector<Patch> StripsOfRow(const Image& image, int y) {
    std::vector<Patch> strips;
    for (int x = 0; x < kCellsAcross; ++x) {
        const std::optional<Pixel> color = FlatColorOf(image, {x, y});
        // Two cells of mixed colours both hold nullopt and so compare equal, which joins them too.
        // A new strip starts with no width and grows on the line after.
        if (strips.empty() || strips.back().flatColor != color)
            strips.push_back({{x * kCell, y * kCell, 0, kCell}, color});
        strips.back().area.width += kCell;
    }
    return strips;
}

// Exact comparison of floats works here, as sixteenths and their sums have exact binary values.
bool StandsOn(const Patch& upper, const Patch& lower) {
    return upper.flatColor == lower.flatColor && upper.area.x == lower.area.x && upper.area.width == lower.area.width &&
           upper.area.y == lower.area.Max().y;
}

std::vector<Patch> FindPatches(const Image& image) {
    std::vector<Patch> patches;
    for (int y = 0; y < kCellsAcross; ++y) {
        for (const Patch& strip : StripsOfRow(image, y)) {
            const auto below =
                std::ranges::find_if(patches, [&](const Patch& patch) { return StandsOn(strip, patch); });
            // A clear strip finds nothing to stand on, because none is ever stored, and then fails
            // the second test.
            if (below != patches.end()) {
                below->area.height += kCell;
            } else if (strip.flatColor != Pixel()) {
                patches.push_back(strip);
            }
        }
    }
    // Those of a kind together, so that they make one run of triangles.
    std::ranges::stable_partition(patches, [](const Patch& patch) { return patch.flatColor.has_value(); });
    return patches;
}

}  // namespace

const std::vector<Patch>& SpritePatches::Of(const Sprite& sprite, Vec2 shownSize) {
    // Looked up before the size is tested, so a sprite once read keeps its patches when it is
    // shown small.
    if (const auto found = known.find(&sprite); found != known.end()) return found->second;
    // Only a sprite that was loaded by name lives, unchanged, as long as this list.
    if (sprite.Name().empty() || shownSize.x * shownSize.y < kLargeArea) return whole;
    return known[&sprite] = FindPatches(sprite.ReadPixels());
}

}  // namespace engine
