#pragma once

#include <cstdint>

namespace engine {

/// A small seeded generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    /// In [0, 1].
    float Value();
    /// In [low, high].
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// In [low, high); `low` when that is empty.
    int Integer(int low, int high);

private:
    std::uint64_t state;
};

/// The world's generator.
namespace random {

float Value();
float Range(float low, float high);
int Integer(int low, int high);
/// A generator of its own for something, such as an effect, whose many draws should not shift everyone else's.
Random Fork();

}  // namespace random
}  // namespace engine
