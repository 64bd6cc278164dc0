#pragma once

#include "engine/render/mesh.h"

namespace tinygltf {
class Model;
class Node;
}  // namespace tinygltf

namespace engine {

/// The one primitive of a node's mesh, in the engine's space. Throws when the file is unsound.
Geometry ReadGltfGeometry(const tinygltf::Model& file, const tinygltf::Node& node);

}  // namespace engine
