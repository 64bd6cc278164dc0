#include "engine/render/draw_list.h"

#include "engine/base/service.h"

namespace engine {
namespace {

struct DrawEvents {
    Event<Overlay&> overlay;
    Event<const Camera&, SceneTriangles&> scene;
};

constexpr std::uint32_t kQuadCorners = 4;
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void DrawList::Append(std::span<const DrawVertex> added, std::span<const std::uint32_t> addedIndices) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    for (const std::uint32_t index : addedIndices) indices.push_back(base + index);
    for (std::uint32_t quad = 0; addedIndices.empty() && quad + kQuadCorners <= added.size(); quad += kQuadCorners) {
        for (const std::uint32_t corner : kQuadIndices) indices.push_back(base + quad + corner);
    }
    batches.back().indexCount = static_cast<int>(indices.size()) - batches.back().firstIndex;
}

void DrawList::BeginBatch(const DrawStyle& style, const Vec3& center, int order) {
    batches.push_back({style, static_cast<int>(indices.size()), 0, center, order});
}

void Overlay::Draw(const DrawStyle& style, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices) {
    if (vertices.empty()) return;
    if (Batches().empty() || Batches().back().style != style) BeginBatch(style);
    Append(vertices, indices);
}

void Overlay::CoverScreen() {
    *this = {};
    coversScreen = true;
}

void SceneTriangles::Draw(const DrawStyle& style, const Vec3& center, int order, std::span<const DrawVertex> vertices,
                          std::span<const std::uint32_t> indices) {
    if (vertices.empty()) return;
    BeginBatch(style, center, order);
    Append(vertices, indices);
}

Event<Overlay&>& OnDrawOverlay() {
    return Service<DrawEvents>().overlay;
}

Event<const Camera&, SceneTriangles&>& OnDrawScene() {
    return Service<DrawEvents>().scene;
}

}  // namespace engine
