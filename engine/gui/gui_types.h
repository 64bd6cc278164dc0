/*
 * Declares the call that registers the component types of the interface.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddGuiTypes(TypeRegistry& types);

}  // namespace engine
