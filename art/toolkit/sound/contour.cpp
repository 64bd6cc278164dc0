/*
 * Makes the curves that steer pitch, cutoff and gain, each a closure over its own copied settings
 * that can be asked for any time in any order.
 */
#include "art/toolkit/sound/contour.h"

#include "engine/math/scalar.h"

namespace art::sound {

using engine::Lerp;
using engine::SmoothStep;

Contour Through(std::vector<Key> keys) {
    return [keys = std::move(keys)](float time) {
        // Needs at least one key, sorted by time. A time equal to a key's counts as past that key.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        return next == keys.end() ? last.value : Lerp(last.value, next->value, SmoothStep(last.time, next->time, time));
    };
}

Contour Glide(float from, float to, float seconds) {
    // Equal times give equal ratios: from 200 to 800, half way is 400. Both ends must be above
    // zero.
    return [=](float time) { return from * std::pow(to / from, engine::Clamp01(time / seconds)); };
}

Contour Sway(float low, float high, float period) {
    return [=](float time) { return Lerp(low, high, 0.5f - 0.5f * std::cos(engine::kTau * time / period)); };
}

Contour Strike(float attack, float seconds) {
    return [=](float time) {
        // The decay alone would still be at exp(-4), about 0.018, at the end; the last factor
        // brings it to zero over the second half.
        return SmoothStep(0, attack, time) * std::exp(-4 * time / seconds) * SmoothStep(seconds, seconds / 2, time);
    };
}

Contour Swell(float seconds, float crest) {
    return Through({{0, 0}, {seconds * crest, 1}, {seconds, 0}});
}

}  // namespace art::sound
