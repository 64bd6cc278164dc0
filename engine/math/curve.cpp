/*
 * Interpolates between keys with cubic Hermite pieces, each shaped by the slopes at its two ends.
 * The constructor sorts the keys, and Evaluate's binary search relies on that order.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Keys at the same time give 0 instead of a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and can form a jump.
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return Curve({Key{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Slopes left at 0 make the curve start and end flat.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

// Expects sorted keys. Slopes of 1 and 3 give 1.5; if the sides disagree in direction or one is
// flat, the result is 0, so a peak stays at its key.
float Curve::SmoothSlope(const std::vector<Key>& keys, int key) {
    if (key <= 0 || key + 1 >= std::ssize(keys)) return 0;
    const float before = Slope(keys[key - 1], keys[key]);
    const float after = Slope(keys[key], keys[key + 1]);
    // The harmonic mean keeps a rising or falling run monotonic.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    // Finds the first key strictly later than the time. One therefore exists before it, and the
    // span is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // An S-curve plus a correction for the slopes. From 0 to 10 over 2 s with slopes of 5, at 0.5
    // s, it is 1.5625 + 0.9375 = 2.5, on the straight line.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

}  // namespace engine
