#pragma once

#include <array>
#include <functional>

#include "engine/math/geometry.h"
#include "engine/scene/object.h"

/// Makes two new objects, which can fall and be cut again, from one that is Sliceable. That one is left as it is.
/// The plane is in its own space. Both functions throw when it is not Sliceable.
namespace game::Slicer {

/// The positive piece, then the negative one.
using Slices = std::array<engine::Ref<engine::Object>, 2>;

/// Calls `onResult` before it returns, or makes nothing if the plane misses the mesh.
void AsyncSlice(const engine::Plane& plane, const engine::Object& objectToCut,
                const std::function<void(const Slices&)>& onResult);
/// If the plane misses the mesh, one of the pieces is empty.
Slices Slice(const engine::Plane& plane, const engine::Object& objectToCut);

}  // namespace game::Slicer
