#include "engine/animation/ease.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

/// Dips a tenth of the way backwards before it sets off.
float Windup(float t) {
    constexpr float kPull = 1.7f;
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall and three rebounds, each half as long and a quarter as high as the one before.
float Bounce(float t) {
    constexpr float kFallsInAll = 1 + 1 + 0.5f + 0.25f;
    float time = t * kFallsInAll + 1;  // As if it had risen to where it starts.
    float rise = 1;
    while (time > 2 * rise && rise > 0.125f) {
        time -= 2 * rise;
        rise /= 2;
    }
    return 1 - time * (2 * rise - time);
}

float Elastic(float t) {
    constexpr float kSwings = 2.75f;
    constexpr float kDamping = 6;
    return 1 - std::exp(-kDamping * t) * std::cos(kTau * kSwings * t);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Smooth: return SmoothStep(0, 1, t);
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Windup: return Windup(t);
        case Ease::Back: return 1 - Windup(1 - t);
        case Ease::Bounce: return Bounce(t);
        case Ease::Elastic: return Elastic(t);
    }
    return t;
}

}  // namespace engine
