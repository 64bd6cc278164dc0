#pragma once

#include <functional>
#include <optional>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Object;
class Track;

/// The way to a live value that tracks can key, as up to four channels.
struct AnimatedProperty {
    Ref<Tracked> owner;  ///< `get` and `set` may be called while it lives.
    int channelCount = 1;
    std::function<Vec4()> get;
    std::function<void(const Vec4&)> set;
    bool isRotation = false;
};

/// Nothing if the track's object is optional and absent. Throws if the track does not suit the tree of `root`.
std::optional<AnimatedProperty> FindAnimatedProperty(Object& root, const Track& track);

}  // namespace engine
