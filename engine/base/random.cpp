/*
 * Draws numbers from a 64-bit state; the free functions share the generator held as a service.
 */
#include "engine/base/random.h"

#include "engine/base/service.h"

namespace engine {

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // 24 bits fit a float exactly, and the largest value gives 1 itself.
    return static_cast<float>(Bits() >> 40) / 0xFFFFFF;
}

int Random::Integer(int low, int high) {
    if (high <= low) return low;
    // Widened first, as high - low can overflow an int. From 3 to 6 the count is 3, giving 3, 4 or
    // 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

float random::Value() {
    return Service<Random>().Value();
}
float random::Range(float low, float high) {
    return Service<Random>().Range(low, high);
}
int random::Integer(int low, int high) {
    return Service<Random>().Integer(low, high);
}
Random random::Fork() {
    return Random(Service<Random>().Bits());
}

}  // namespace engine
