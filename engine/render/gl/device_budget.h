#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::gl {

/// Lets go of copies on the device, those drawn least lately first, until they weigh at most `budget` together.
/// `weigh` gives what a copy counts for, in whatever the budget is counted in; a copy that weighs nothing, such as a
/// render target, which cannot be made again, is never let go of. A copy drawn at or after `keptSince` (a frame, as
/// in `lastDrawn`) is kept whatever it weighs. `letGo` deletes the copy.
template <class Copy, class Weigh, class LetGo>
void LetGoOfLeastLatelyDrawn(const std::vector<Copy*>& live, std::size_t budget, std::uint64_t keptSince,
                             Weigh weigh, LetGo letGo) {
    std::size_t total = 0;
    std::vector<Copy*> idle;
    for (Copy* copy : live) {
        const std::size_t weight = weigh(*copy);
        if (weight == 0) continue;
        total += weight;
        if (copy->lastDrawn < keptSince) idle.push_back(copy);
    }
    if (total <= budget) return;

    std::ranges::sort(idle, {}, [](const Copy* copy) { return copy->lastDrawn; });
    for (Copy* copy : idle) {
        if (total <= budget) break;
        total -= weigh(*copy);
        letGo(*copy);
    }
}

}  // namespace engine::gl
