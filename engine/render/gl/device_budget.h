#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::gl {

/// Lets go of copies on the device, those drawn least lately first, until those that `mayLetGo` takes in count
/// (`bytes` each) take at most `budget` bytes. A copy drawn at or after `keptSince` (a frame, as in `lastDrawn`) is
/// kept whatever it takes. `letGo` deletes the copy.
template <class Copy, class MayLetGo, class LetGo>
void LetGoOfLeastLatelyDrawn(const std::vector<Copy*>& live, std::size_t budget, std::uint64_t keptSince,
                             MayLetGo mayLetGo, LetGo letGo) {
    std::size_t total = 0;
    std::vector<Copy*> idle;
    for (Copy* copy : live) {
        if (!mayLetGo(*copy)) continue;
        total += copy->bytes;
        if (copy->lastDrawn < keptSince) idle.push_back(copy);
    }
    if (total <= budget) return;

    std::ranges::sort(idle, {}, [](const Copy* copy) { return copy->lastDrawn; });
    for (Copy* copy : idle) {
        if (total <= budget) break;
        total -= copy->bytes;
        letGo(*copy);
    }
}

}  // namespace engine::gl
