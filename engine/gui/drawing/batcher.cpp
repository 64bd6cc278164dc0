#include "engine/gui/drawing/batcher.h"

#include <algorithm>
#include <set>

#include "engine/gui/anchors.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kFilterReach = 1;   ///< Texels that filtering carries a pixel's colour beyond it.
constexpr float kEdgeReach = 0.5f;  ///< Screen pixels that a shape's smoothed edge may touch beyond it.
constexpr Rect kWholeTexture{0, 0, 1, 1};

struct Corner {
    Vec2 position;
    Vec2 uv;
};

Rect BoxOf(std::span<const DrawVertex> vertices) {
    Bounds bounds;
    for (const DrawVertex& vertex : vertices) bounds.Include(vertex.position);
    return Rect::FromCorners(bounds.min, bounds.max);
}

/// Keeps the part of `polygon` on the side of one edge of a rectangle of texture coordinates where `inside` holds.
template <typename Inside>
void KeepSide(std::vector<Corner>& polygon, std::vector<Corner>& scratch, int axis, float edge, Inside inside) {
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        if (inside(from.uv[axis], edge)) scratch.push_back(from);
        if (inside(from.uv[axis], edge) != inside(to.uv[axis], edge)) {
            const float share = (edge - from.uv[axis]) / (to.uv[axis] - from.uv[axis]);
            scratch.push_back({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)});
        }
    }
    std::swap(polygon, scratch);
}

/// Where triangles of plain texture times colour show anything: their box, less the parts that are mapped to where
/// the texture is clear all over. Other materials may read their textures as they like, so their boxes are whole.
Rect ShownBox(const DrawStyle& style, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    if (style.material || !style.texture) return BoxOf(vertices);
    const Rect visible = style.texture->VisibleUv();
    if (visible == kWholeTexture) return BoxOf(vertices);
    const Vec2 reach = kFilterReach / Vec2(glm::max(style.texture->Size(), 1));
    const Vec2 min = visible.Min() - reach, max = visible.Max() + reach;

    Bounds bounds;
    std::vector<Corner> polygon, scratch;
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        polygon.clear();
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const DrawVertex& vertex = vertices[indices[corner]];
            polygon.push_back({Vec2(vertex.position), vertex.uv});
        }
        for (int axis = 0; axis < 2 && !polygon.empty(); ++axis) {
            KeepSide(polygon, scratch, axis, min[axis], [](float value, float edge) { return value >= edge; });
            if (polygon.empty()) break;
            KeepSide(polygon, scratch, axis, max[axis], [](float value, float edge) { return value <= edge; });
        }
        for (const Corner& corner : polygon) bounds.Include({corner.position, 0});
    }
    if (bounds.IsEmpty()) return {};
    return Inset(Rect::FromCorners(bounds.min, bounds.max), Vec4(-kEdgeReach));
}

}  // namespace

void Batcher::Add(const DrawStyle& style, std::span<const DrawVertex> added,
                  std::span<const std::uint32_t> addedIndices) {
    if (addedIndices.empty()) return;
    auto known = std::ranges::find(styles, style);
    if (known == styles.end()) known = styles.insert(styles.end(), style);
    runs.push_back({static_cast<int>(known - styles.begin()), BoxOf(added), static_cast<int>(vertices.size()),
                    static_cast<int>(added.size()), static_cast<int>(indices.size()),
                    static_cast<int>(addedIndices.size())});
    vertices.insert(vertices.end(), added.begin(), added.end());
    indices.insert(indices.end(), addedIndices.begin(), addedIndices.end());
}

std::span<const DrawVertex> Batcher::VerticesOf(const Run& run) const {
    return std::span(vertices).subspan(run.firstVertex, run.vertexCount);
}

std::span<const std::uint32_t> Batcher::IndicesOf(const Run& run) const {
    return std::span(indices).subspan(run.firstIndex, run.indexCount);
}

const Rect& Batcher::ShownBoxOf(const Run& run) const {
    if (!run.shown) run.shown = ShownBox(styles[run.style], VerticesOf(run), IndicesOf(run));
    return *run.shown;
}

bool Batcher::Covers(const Run& later, const Run& earlier) const {
    return Overlap(later.box, earlier.box) && Overlap(ShownBoxOf(later), ShownBoxOf(earlier));
}

std::vector<int> Batcher::Order() const {
    const int count = static_cast<int>(runs.size());
    std::vector<std::vector<int>> followers(count);
    std::vector<int> waitingFor(count, 0);
    for (int later = 0; later < count; ++later) {
        for (int earlier = 0; earlier < later; ++earlier) {
            if (!Covers(runs[later], runs[earlier])) continue;
            followers[earlier].push_back(later);
            ++waitingFor[later];
        }
    }

    // Of the runs that may be drawn next, those of the style being drawn; else the first of a style that has no runs
    // left to wait for, which would otherwise be drawn twice; else the first.
    std::vector<std::set<int>> ready(styles.size());
    std::vector<int> left(styles.size(), 0);
    for (int run = 0; run < count; ++run) {
        ++left[runs[run].style];
        if (waitingFor[run] == 0) ready[runs[run].style].insert(run);
    }
    std::vector<int> order;
    order.reserve(count);
    int style = -1;
    while (std::ssize(order) < count) {
        if (style < 0 || ready[style].empty()) {
            int first = count, firstWhole = count;
            for (std::size_t other = 0; other < styles.size(); ++other) {
                if (ready[other].empty()) continue;
                first = std::min(first, *ready[other].begin());
                if (std::ssize(ready[other]) == left[other]) firstWhole = std::min(firstWhole, *ready[other].begin());
            }
            style = runs[firstWhole < count ? firstWhole : first].style;
        }
        const int run = *ready[style].begin();
        ready[style].erase(ready[style].begin());
        --left[style];
        order.push_back(run);
        for (const int follower : followers[run]) {
            if (--waitingFor[follower] == 0) ready[runs[follower].style].insert(follower);
        }
    }
    return order;
}

void Batcher::DrawInto(Overlay& overlay) const {
    for (const int run : Order()) overlay.Draw(styles[runs[run].style], VerticesOf(runs[run]), IndicesOf(runs[run]));
}

}  // namespace engine
