/*
 * Declares the function that registers the rendering types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddRenderTypes(TypeRegistry& types);

}  // namespace engine
