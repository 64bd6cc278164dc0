#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace art::sound {

/// Seeded chance. Roll once per statement: compilers differ in the order in which they work out arguments.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator(seed) {}

    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(generator() >> 8) * 0x1p-24f;
    }

    /// A frequency, with every octave of the range as likely as another.
    float Pitch(float low, float high) { return low * std::pow(high / low, Between(0, 1)); }

    std::uint32_t Seed() { return static_cast<std::uint32_t>(generator()); }

private:
    std::mt19937 generator;
};

}  // namespace art::sound
