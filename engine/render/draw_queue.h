#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/draw_state.h"

namespace engine {

class Renderer;

/// All that a camera sees, in the order in which to draw it.
class DrawQueue {
public:
    /// A material slot of a renderer, or else a batch of Triangles().
    struct Item {
        const Renderer* renderer = nullptr;
        int index = 0;
        Pass pass = Pass::Opaque;
        int order = 0;
        float rank = 0;  ///< Within the order, lower goes first.
    };

    /// Leaves out the renderers whose pictures would lie wholly inside one of `hidden`, rectangles of the screen in
    /// pixels from its bottom left corner that something else paints over.
    explicit DrawQueue(const Camera& camera, std::span<const Rect> hidden = {});

    const std::vector<Item>& Items() const { return items; }
    const SceneTriangles& Triangles() const { return triangles; }
    const Mat4& WorldToClip() const { return worldToClip; }

private:
    void AddRenderer(const Renderer& renderer);
    void AddBatch(int index);
    bool IsInView(const Vec3& center, const Vec3& halfSize) const;
    bool IsHidden(const Bounds& bounds) const;

    Mat4 worldToClip;
    Vec3 forward;
    std::span<const Rect> hidden;
    Vec2 screenSize;
    SceneTriangles triangles;
    std::vector<Item> items;
};

}  // namespace engine
