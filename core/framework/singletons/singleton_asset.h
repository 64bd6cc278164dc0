#pragma once

#include <memory>

#include "core/framework/singletons/singleton_names.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/service.h"

namespace game {

/// A data asset that exists once: the resource named after its class, loaded on first use.
template <class T>
class SingletonAsset : public engine::Asset, public SingletonNames<T> {
public:
    /// Throws when the asset is missing.
    static T& Instance() {
        if (T* asset = Find()) return *asset;
        engine::resources::detail::ThrowMissing(engine::TypeName<T>(), engine::TypeName<T>());
    }

    /// Null when the asset is missing; the next call looks again.
    static T* Find() {
        std::shared_ptr<T>& instance = engine::Service<Registration>().instance;
        if (instance) return instance.get();

        instance = engine::resources::Find<T>(engine::TypeName<T>());
        if (instance) {
            static_cast<SingletonAsset&>(*instance).Init();
        } else {
            engine::log::Error("Could not find singleton asset {}", engine::TypeName<T>());
        }
        return instance.get();
    }

    /// Runs after loading, and may be run again.
    virtual void Init() = 0;

private:
    struct Registration {
        std::shared_ptr<T> instance;
    };
};

template <class T>
class SingletonAssetCustom : public SingletonAsset<T> {
public:
    /// Works out again whatever follows from the authored fields.
    virtual void OnValueChanged() = 0;
};

}  // namespace game
