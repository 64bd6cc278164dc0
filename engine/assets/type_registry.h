#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/base/service.h"

namespace engine {

/// The component and asset types that data may name.
class TypeRegistry {
public:
    using AssetLoader = void (*)(std::string_view name);

    /// A kind of file, such as a model, that can be used or extended as a template.
    struct ObjectFormat {
        std::string_view extension;
        Data (*describe)(const std::string& name);
    };

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }
    void AddObjectFormat(ObjectFormat format) { objectFormats.push_back(format); }

    const ComponentType* FindComponentType(std::string_view name) const;
    AssetLoader AssetLoaderNamedBy(const Data& typeName) const;
    const std::vector<ObjectFormat>& ObjectFormats() const { return objectFormats; }

private:
    template <class T>
    void AddOne() {
        if constexpr (std::derived_from<T, Component>) {
            componentTypes[TypeName<T>()] = &ComponentTypeOf<T>();
        } else {
            assetLoaders[TypeName<T>()] = [](std::string_view name) { resources::Load<T>(name); };
        }
    }

    std::map<std::string_view, const ComponentType*> componentTypes;
    std::map<std::string_view, AssetLoader> assetLoaders;
    std::vector<ObjectFormat> objectFormats;
};

}  // namespace engine
