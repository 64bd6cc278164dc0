#pragma once

#include <vector>

namespace engine {

/// A number that varies smoothly between keys, and holds the first and last key's value beyond them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// No keys: always 0.
    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    /// The slope at `key` that joins its neighbours smoothly without overshooting them; flat at either end.
    static float SmoothSlope(const std::vector<Key>& keys, int key);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
