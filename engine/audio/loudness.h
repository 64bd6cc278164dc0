#pragma once

#include <cmath>

namespace engine {

/// The level of an amplitude against full scale, 1: 0 dB at full scale, about -6 dB at half. Silence is minus infinity.
inline double Decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

}  // namespace engine
