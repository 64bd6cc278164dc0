#pragma once

#include <concepts>
#include <functional>
#include <vector>

namespace art::sound {

/// A value that changes with time in seconds: a pitch, a cutoff or a gain. A plain number stands for a steady one.
class Contour {
public:
    Contour(float steady) : at([steady](float) { return steady; }) {}
    template <std::invocable<float> Function>
    Contour(Function function) : at(std::move(function)) {}

    float operator()(float time) const { return at(time); }

private:
    std::function<float(float)> at;
};

struct Key {
    float time, value;
};

/// Eases from each key to the next, and holds beyond the first and the last.
Contour Through(std::vector<Key> keys);

/// Slides by equal musical steps, then holds.
Contour Glide(float from, float to, float seconds);

/// Starts at `low`, and is at `high` half way through each period.
Contour Sway(float low, float high, float period);

/// The envelope of something struck: up within `attack`, then dying away to nothing at `seconds`.
Contour Strike(float attack, float seconds);

/// The envelope of a gesture: up until the share `crest` of its length, and down again.
Contour Swell(float seconds, float crest = 0.4f);

}  // namespace art::sound
