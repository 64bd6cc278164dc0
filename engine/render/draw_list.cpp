/*
 * Collects triangles in batches for the overlay and for the scene. BeginBatch opens a batch at the
 * end of the indices and Append fills it, so Append needs one to be open. Overlay merges
 * neighbours of one style, while SceneTriangles keeps every call apart for sorting. The two
 * events, held in one service, are where listeners come to add their triangles.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/service.h"

namespace engine {
namespace {

struct DrawEvents {
    Event<Overlay&> overlay;
    Event<const Camera&, SceneTriangles&> scene;
};

constexpr std::uint32_t kQuadCorners = 4;
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr float kSameEdge = 0.01f;  ///< Pixels.

/// One rectangle that is both of them, when they lie side by side or overlap along a whole side.
std::optional<Rect> Joined(const Rect& a, const Rect& b) {
    const auto same = [](float p, float q) { return std::abs(p - q) <= kSameEdge; };
    const auto touch = [](float minA, float maxA, float minB, float maxB) {
        return minA <= maxB + kSameEdge && minB <= maxA + kSameEdge;
    };
    const Vec2 min = glm::min(a.Min(), b.Min()), max = glm::max(a.Max(), b.Max());
    if (same(a.x, b.x) && same(a.Max().x, b.Max().x) && touch(a.y, a.Max().y, b.y, b.Max().y)) {
        // Where the shared sides differ slightly, the narrower extent counts, so that the result
        // does not stick out past either there.
        return Rect::FromCorners({std::max(a.x, b.x), min.y}, {std::min(a.Max().x, b.Max().x), max.y});
    }
    if (same(a.y, b.y) && same(a.Max().y, b.Max().y) && touch(a.x, a.Max().x, b.x, b.Max().x)) {
        return Rect::FromCorners({min.x, std::max(a.y, b.y)}, {max.x, std::min(a.Max().y, b.Max().y)});
    }
    return std::nullopt;
}

}  // namespace

void DrawList::Append(std::span<const DrawVertex> added, std::span<const std::uint32_t> addedIndices) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    // Indices count from the caller's first vertex, so they are moved past those already in the
    // list.
    for (const std::uint32_t index : addedIndices) indices.push_back(base + index);
    // Eight vertices without indices give two quads, or 12 indices. A rest of fewer than four gets
    // no triangles.
    for (std::uint32_t quad = 0; addedIndices.empty() && quad + kQuadCorners <= added.size(); quad += kQuadCorners) {
        for (const std::uint32_t corner : kQuadIndices) indices.push_back(base + quad + corner);
    }
    batches.back().indexCount = static_cast<int>(indices.size()) - batches.back().firstIndex;
}

void DrawList::BeginBatch(const DrawStyle& style, const Vec3& center, int order) {
    batches.push_back({style, static_cast<int>(indices.size()), 0, center, order});
}

void DrawList::Reorder(std::span<const int> order) {
    std::vector<Batch> reordered;
    std::vector<std::uint32_t> reorderedIndices;
    reordered.reserve(order.size());
    reorderedIndices.reserve(indices.size());
    for (const int index : order) {
        Batch batch = batches.at(index);
        // Vertices stay where they are, as indices count from the start of the list; only the
        // indices move. With batches of 6 and 3 indices and the order {1, 0}, the second then
        // starts at 0 and the first at 3. A batch left out of `order` would be lost.
        const auto first = indices.begin() + batch.firstIndex;
        batch.firstIndex = static_cast<int>(reorderedIndices.size());
        reorderedIndices.insert(reorderedIndices.end(), first, first + batch.indexCount);
        reordered.push_back(std::move(batch));
    }
    batches = std::move(reordered);
    indices = std::move(reorderedIndices);
}

void Overlay::Draw(const DrawStyle& style, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices) {
    if (vertices.empty()) return;
    // Only the last batch is compared, as merging with an earlier one would change what covers
    // what: styles A, B, A make three batches.
    if (Batches().empty() || Batches().back().style != style) BeginBatch(style);
    Append(vertices, indices);
}

void Overlay::CoverScreen() {
    *this = {};
    // Set after the reset, which clears this flag along with the batches and the hidden
    // rectangles.
    coversScreen = true;
}

void SceneTriangles::Draw(const DrawStyle& style, const Vec3& center, int order, std::span<const DrawVertex> vertices,
                          std::span<const std::uint32_t> indices) {
    if (vertices.empty()) return;
    // Always a batch of its own, even for a repeated style, since each has its own centre and
    // order.
    BeginBatch(style, center, order);
    Append(vertices, indices);
}

void Overlay::HideScene(Rect rect) {
    // Joined until none of those left shares a whole side with it.
    for (auto other = hiddenScene.begin(); other != hiddenScene.end();) {
        if (const std::optional<Rect> joined = Joined(rect, *other)) {
            rect = *joined;
            hiddenScene.erase(other);
            // The grown rectangle may now fit one that was passed over, so the search starts
            // again. With 0..10 x 0..5 and 0..5 x 5..10 stored, adding 5..10 x 5..10 first joins
            // the second into 0..10 x 5..10, then the first into 0..10 x 0..10. Each join removes
            // one entry, so this ends.
            other = hiddenScene.begin();
        } else {
            ++other;
        }
    }
    hiddenScene.push_back(rect);
}

Event<Overlay&>& OnDrawOverlay() {
    return Service<DrawEvents>().overlay;
}

Event<const Camera&, SceneTriangles&>& OnDrawScene() {
    return Service<DrawEvents>().scene;
}

}  // namespace engine
