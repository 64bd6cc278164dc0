#pragma once

#include <string_view>
#include <vector>

#include "core/framework/singletons/singleton_names.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace game {

/// What the three kinds of singleton component share: the first to be created is the instance, and the objects of
/// any others are destroyed.
template <class T>
class SingletonComponent : public engine::Component, public SingletonNames<T> {
public:
    /// The instance if there is one already; nothing is searched for, made or logged.
    static engine::Ref<T> Existing() { return Registered(); }

protected:
    static constexpr std::string_view errorMessage = "More than 1 singleton exists: ";

    static engine::Ref<T>& Registered() { return engine::Service<Registration>().instance; }

    /// False for a duplicate, whose object is then on its way out.
    bool Register() {
        if (Registered() && Registered().Get() != this) {
            engine::log::Error("{}{}", errorMessage, engine::FullTypeName<T>());
            engine::Destroy(object());
            return false;
        }
        Registered() = static_cast<T*>(this);
        return true;
    }

    /// Registers the first active T of the scene, and gives how many there were.
    static std::size_t RegisterFromScene(std::string_view nameInLog) {
        const std::vector<engine::Ref<T>> found = engine::FindComponents<T>();
        if (found.empty()) return 0;

        Registered() = found.front();
        for (std::size_t i = 1; i < found.size(); ++i) engine::Destroy(found[i]->object());
        if (found.size() > 1) engine::log::Error("{}{}", errorMessage, nameInLog);
        return found.size();
    }

private:
    struct Registration {
        engine::Ref<T> instance;
    };
};

/// Survives scene loads, and is made from nothing when the scene has none.
template <class T>
class SingletonCreate : public SingletonComponent<T> {
public:
    static engine::Ref<T> Instance() {
        if (!Base::Registered() && !Base::RegisterFromScene(engine::FullTypeName<T>())) {
            if (Base::Verbose()) engine::log::Info("SingletonCreate: Create {}", engine::TypeName<T>());
            engine::Object& host = engine::Object::Create(std::string(engine::TypeName<T>()));
            Base::Registered() = host.AddComponent<T>();
        }
        return Base::Registered();
    }

protected:
    void OnCreated() override {
        if (this->Register()) engine::KeepAcrossSceneLoads(this->object());
    }

private:
    using Base = SingletonComponent<T>;
};

/// Survives scene loads, and is copied from its template in "Singletons" when the scene has none.
template <class T>
class SingletonLoad : public SingletonComponent<T> {
public:
    /// Throws when the template is needed and missing.
    static engine::Ref<T> Instance() {
        if (Base::Registered()) return Base::Registered();

        if (!Base::RegisterFromScene(engine::TypeName<T>())) {
            const std::string name(engine::TypeName<T>());
            const engine::Ref<engine::Object> copy =
                engine::Instantiate(*engine::resources::LoadTemplate("Singletons/" + name));
            copy->SetName(name);
            Base::Registered() = copy->GetComponent<T>();
        }
        static_cast<SingletonLoad&>(*Base::Registered()).Init();
        return Base::Registered();
    }

    /// Runs when Instance has had to find or make the instance.
    virtual void Init() = 0;

protected:
    void OnCreated() override {
        if (this->Register()) engine::KeepAcrossSceneLoads(this->object());
    }

private:
    using Base = SingletonComponent<T>;
};

/// Belongs to its scene and goes with it.
template <class T>
class SingletonScene : public SingletonComponent<T> {
public:
    /// Empty when the scene has none.
    static engine::Ref<T> Instance() {
        if (Base::Registered()) return Base::Registered();

        const std::size_t found = Base::RegisterFromScene(engine::FullTypeName<T>());
        if (found == 0) {
            engine::log::Error("Could not find singleton of type: {}", engine::FullTypeName<T>());
        } else if (found == 1 && Base::Verbose()) {
            engine::log::Info("SingletonScene: Found {} in the scene", engine::FullTypeName<T>());
        }
        return Base::Registered();
    }

protected:
    void OnCreated() override { this->Register(); }

private:
    using Base = SingletonComponent<T>;
};

}  // namespace game
