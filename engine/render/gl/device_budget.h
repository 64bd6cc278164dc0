#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::gl {

/// Every copy of one kind on the device, for a budget that lets go of those drawn least lately. A copy joins the roll
/// when it is made and leaves it when it is deleted. It has `place`, where it stands in the roll, and `lastDrawn`, the
/// Frame that it was last drawn in; the roll must be its friend.
template <class Copy>
class Roll {
public:
    void Join(Copy& copy) {
        copy.place = copies.size();
        copies.push_back(&copy);
    }

    void Leave(const Copy& copy) {
        Copy* last = copies.back();
        copies[copy.place] = last;
        last->place = copy.place;
        copies.pop_back();
    }

    const std::vector<Copy*>& Copies() const { return copies; }
    /// The frame now, as FitInto counts them.
    std::uint64_t Frame() const { return frame; }

    /// Call once between frames. Lets go of copies, those drawn least lately first, until they weigh at most `budget`
    /// together. `weigh` gives what a copy counts for, in whatever the budget is counted in; a copy that weighs
    /// nothing, such as a render target, which cannot be made again, is never let go of. A copy drawn within the last
    /// `idleFrames` frames is kept whatever it weighs. `letGo` deletes the copy.
    template <class Weigh, class LetGo>
    void FitInto(std::size_t budget, int idleFrames, Weigh weigh, LetGo letGo) {
        ++frame;
        const std::uint64_t keptSince = frame - std::min<std::uint64_t>(frame, idleFrames);
        std::size_t total = 0;
        std::vector<Copy*> idle;
        for (Copy* copy : copies) {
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

private:
    std::vector<Copy*> copies;
    std::uint64_t frame = 0;
};

}  // namespace engine::gl
