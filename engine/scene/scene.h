#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/object.h"

namespace engine {

/// Owns the world's objects, and calls their components frame by frame.
class Scene {
public:
    Scene();

    /// The hidden parent of all live roots.
    Object& Stage() { return stage; }
    /// The hidden, inactive parent of templates and of copies that are not wired yet.
    Object& Wings() { return wings; }

    Object& Copy(const Object& original, Ref<Object> parent, const std::optional<std::pair<Vec3, Quat>>& worldPose);
    void DestroyLater(Ref<Tracked> objectOrComponent, float delay);
    void KeepAcrossSceneLoads(Object& object) { object.survivesSceneLoads = true; }

    // For the loop.
    void StartNewComponents();
    void CallPhysicsStep() { CallRunning(&Component::OnPhysicsStep); }
    void CallFrame() { CallRunning(&Component::OnFrame); }
    void CallLateFrame() { CallRunning(&Component::OnLateFrame); }
    void DestroyWhatIsDue();
    /// Destroys every live object at once, bar those kept across scene loads, which become roots.
    void Unload();
    /// Destroys everything at once, templates too.
    void Clear();

private:
    friend class Component;

    struct Doomed {
        Ref<Tracked> target;
        double time;
    };

    void List(Component& component);
    void CallRunning(void (Component::*callback)());
    static void DestroyNow(const std::vector<Ref<Tracked>>& targets);

    Object stage;
    Object wings;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> running;
    bool isRunningSorted = true;
    std::vector<Doomed> doomed;
};

/// Every T on a live object, in tree order.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    return Service<Scene>().Stage().GetComponentsInChildren<T>(search);
}

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    return Service<Scene>().Stage().GetComponentInChildren<T>(search);
}

/// Every active object with that tag.
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);

inline void KeepAcrossSceneLoads(Object& object) {
    Service<Scene>().KeepAcrossSceneLoads(object);
}

}  // namespace engine
