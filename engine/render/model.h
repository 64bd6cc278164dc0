#pragma once

#include <memory>
#include <string>

#include "engine/data/data.h"

// Binary glTF files, converted to the engine's left-handed space.
namespace engine {

class Mesh;

/// NAME.glb as a template's document: an object for each node, with a renderer where it has a mesh.
Data DescribeModel(const std::string& name);
/// Null when there is no such model, or no such node with a mesh.
std::shared_ptr<Mesh> FindModelMesh(const std::string& model, const std::string& node);

}  // namespace engine
