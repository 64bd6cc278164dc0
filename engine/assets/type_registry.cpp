/*
 * Looks up registered types by name: an unknown component type gives null for the caller to
 * report, while an unknown asset type fails at the data naming it.
 */
#include "engine/assets/type_registry.h"

namespace engine {

const ComponentType* TypeRegistry::FindComponentType(std::string_view name) const {
    const auto found = componentTypes.find(name);
    return found == componentTypes.end() ? nullptr : found->second;
}

TypeRegistry::AssetLoader TypeRegistry::AssetLoaderNamedBy(const Data& typeName) const {
    const auto found = assetLoaders.find(typeName.AsText());
    if (found == assetLoaders.end()) typeName.Fail("no asset type is named '" + typeName.AsText() + "'");
    return found->second;
}

}  // namespace engine
