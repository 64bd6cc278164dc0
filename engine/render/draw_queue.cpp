#include "engine/render/draw_queue.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <limits>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kHiddenMargin = 4;  ///< Pixels.

}  // namespace

DrawQueue::DrawQueue(const Camera& camera, std::span<const Rect> hidden)
    : worldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
      forward(camera.transform().Forward()),
      hidden(hidden),
      screenSize(camera.PixelSize()) {
    for (const Ref<Renderer>& renderer : Renderer::Running()) {
        if (renderer->GetMesh() && camera.layers.Contains(renderer->object().Layer())) AddRenderer(*renderer);
    }
    OnDrawScene().Raise(camera, triangles);
    for (int i = 0; i < std::ssize(triangles.Batches()); ++i) AddBatch(i);

    std::ranges::stable_sort(items, {}, [](const Item& item) { return std::tuple(item.pass, item.order, item.rank); });

    // The batches go into the list in the order in which they are drawn, so that neighbours of one style in the queue
    // are neighbours in the list too, and can be drawn as one.
    std::vector<int> order;
    for (Item& item : items) {
        if (item.renderer) continue;
        order.push_back(item.index);
        item.index = static_cast<int>(order.size()) - 1;
    }
    triangles.Reorder(order);
}

void DrawQueue::AddRenderer(const Renderer& renderer) {
    if (renderer.shadowMode == ShadowMode::ShadowsOnly) return;
    const Bounds bounds = renderer.WorldBounds();
    const Vec3 halfSize = bounds.Size() * 0.5f;
    if (halfSize == Vec3() || !IsInView(bounds.Center(), halfSize) || IsHidden(bounds)) return;

    // Ranked by their far ends, a table and a wall come after what stands in front of them, and are not shaded there.
    const float middle = Dot(bounds.Center(), forward);
    const float farEnd = middle + Dot(halfSize, glm::abs(forward));
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
        const Material* material = renderer.MaterialAt(slot).get();
        if (!material || !material->GetShader()) continue;
        const DrawState& state = material->state;
        items.push_back({&renderer, slot, state.pass, state.order + renderer.sortingOrder,
                         state.pass == Pass::Opaque ? farEnd : -middle});
    }
}

void DrawQueue::AddBatch(int index) {
    const DrawList::Batch& batch = triangles.Batches()[index];
    const DrawState state = batch.style.material ? batch.style.material->state : DrawState{.pass = Pass::Transparent};
    items.push_back({nullptr, index, state.pass, state.order + batch.order, -Dot(batch.center, forward)});
}

bool DrawQueue::IsInView(const Vec3& center, const Vec3& halfSize) const {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& side : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Written so that a box that is not a number is out of view.
            if (!(Dot(side, Vec4(center, 1)) + Dot(glm::abs(Vec3(side)), halfSize) >= 0)) return false;
        }
    }
    return true;
}

bool DrawQueue::IsHidden(const Bounds& bounds) const {
    if (hidden.empty()) return false;
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec4 clip = worldToClip * Vec4(point, 1);
        if (!(clip.w > 0)) return false;  // Behind the eye, its picture has no bounds.
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * screenSize;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    // With room for the pixels that its edges touch, and for smoothing them.
    min -= kHiddenMargin;
    max += kHiddenMargin;
    return std::ranges::any_of(hidden, [&](const Rect& rect) {
        return rect.x <= min.x && rect.y <= min.y && rect.Max().x >= max.x && rect.Max().y >= max.y;
    });
}

}  // namespace engine
