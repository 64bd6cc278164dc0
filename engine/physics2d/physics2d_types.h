/*
 * Declares the call that adds the 2D physics components to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddPhysics2DTypes(TypeRegistry& types);

}  // namespace engine
