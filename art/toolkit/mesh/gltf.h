#pragma once

#include "art/baker/output.h"
#include "art/toolkit/mesh/model.h"

namespace art {

/// Writes NAME.glb, and the textures that its materials carry. Throws when a mesh is not sound.
void SaveModel(const Output& out, std::string_view name, const Model& model);

/// For a texture that no model carries, such as one that the game swaps in.
void SaveTexture(const Output& out, const Texture& texture);

}  // namespace art
