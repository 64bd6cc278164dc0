#include "engine/gui/drawing/batcher.h"

#include <algorithm>

#include "engine/gui/anchors.h"

namespace engine {

Batcher::Batch& Batcher::BatchFor(const DrawStyle& style, const Rect& box) {
    const auto liesUnder = [&box](const Rect& other) { return Overlap(box, other); };
    const auto stop = std::find_if(batches.rbegin(), batches.rend(), [&](const Batch& batch) {
        return batch.style == style || std::ranges::any_of(batch.boxes, liesUnder);
    });
    Batch& batch = stop != batches.rend() && stop->style == style ? *stop : batches.emplace_back(Batch{style});
    batch.boxes.push_back(box);
    return batch;
}

void Batcher::DrawInto(Overlay& overlay) const {
    for (const Batch& batch : batches) overlay.Draw(batch.style, batch.vertices, batch.indices);
}

}  // namespace engine
