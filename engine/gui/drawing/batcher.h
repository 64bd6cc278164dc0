#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Gathers triangles into few draw calls: they join an earlier batch of their style wherever nothing that was added
/// in between lies under them.
class Batcher {
public:
    struct Batch {
        DrawStyle style;
        std::vector<DrawVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> boxes;
    };

    /// The batch to add to, for triangles that stay inside `box`.
    Batch& BatchFor(const DrawStyle& style, const Rect& box);
    void DrawInto(Overlay& overlay) const;

private:
    std::vector<Batch> batches;
};

}  // namespace engine
