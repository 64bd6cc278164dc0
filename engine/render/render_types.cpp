/*
 * Registers the rendering components and Material with the type registry, and makes .glb files
 * readable as objects, with DescribeModel giving the document for each.
 */
#include "engine/render/render_types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {

void AddRenderTypes(TypeRegistry& types) {
    types.Add<Camera, MeshRenderer, SkinnedMeshRenderer, LineRenderer, Material>();
    types.AddObjectFormat({".glb", DescribeModel});
}

}  // namespace engine
