/*
 * Declares the registration of physics types; a reference needs only TypeRegistry's name.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddPhysicsTypes(TypeRegistry& types);

}  // namespace engine
