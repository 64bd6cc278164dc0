/*
 * Declares the function that registers the animation types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddAnimationTypes(TypeRegistry& types);

}  // namespace engine
