#pragma once

#include <optional>

#include "engine/render/draw_list.h"

namespace engine {

/// Gathers triangles into few draw calls. Triangles that show over others are drawn after them, and the rest in
/// whatever order needs the fewest changes of style.
class Batcher {
public:
    /// `indices` count from the first of `vertices`, three to a triangle.
    void Add(const DrawStyle& style, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    void DrawInto(Overlay& overlay) const;

private:
    /// Triangles added at once.
    struct Run {
        int style = 0;
        Rect box;  ///< Screen pixels.
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        mutable std::optional<Rect> shown;  ///< Where its texture is not clear; found when needed.
    };

    std::span<const DrawVertex> VerticesOf(const Run& run) const;
    std::span<const std::uint32_t> IndicesOf(const Run& run) const;
    const Rect& ShownBoxOf(const Run& run) const;
    /// Whether `later` shows over some of `earlier`, so that the two must keep their order.
    bool Covers(const Run& later, const Run& earlier) const;
    /// The runs in the order in which to draw them.
    std::vector<int> Order() const;

    std::vector<DrawStyle> styles;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace engine
