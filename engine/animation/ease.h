#pragma once

namespace engine {

/// How a value travels to a key.
enum class Ease { Smooth, Linear, Step, In, Out, Windup, Back, Bounce, Elastic };

/// The share of the way gone at `t` in 0..1. Exactly 0 and 1 at the ends, but some leave that range in between.
float Eased(Ease ease, float t);

}  // namespace engine
