/*
 * Runs components through starting, frame callbacks and destruction, and empties the world. List
 * queues a component for its OnStart and for the callbacks, which pass over it until
 * StartNewComponents has marked it started. Destruction is put off: requests gather in doomed
 * until DestroyWhatIsDue shuts the targets down and then frees them. Callbacks may list components
 * or ask for destruction themselves, so the loops here work on swapped-out lists or on a count
 * taken beforehand.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/time.h"

namespace engine {

Scene::Scene() {
    stage.activeInTree = true;
}

void Scene::List(Component& component) {
    if (!component.isStarted) unstarted.emplace_back(component);
    if (component.isListed) return;
    component.isListed = true;
    running.emplace_back(component);
    isRunningSorted = false;
}

void Scene::StartNewComponents() {
    while (!unstarted.empty()) {
        // The queue is swapped out because OnStart may list more, which the outer loop then starts
        // in the same call. A component that is not running is dropped here and has to be listed
        // again to start.
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (!component || !component->isRunning || component->isStarted) continue;
            // Set before the call, so that a second entry for the same component is skipped.
            component->isStarted = true;
            component->Guarded([&component] { component->OnStart(); });
        }
    }
}

void Scene::CallRunning(void (Component::*callback)()) {
    std::erase_if(running, [](const Ref<Component>& component) {
        // Clearing isListed as the entry goes lets List add the component again later.
        if (component) component->isListed = component->isRunning;
        return !component || !component->isListed;
    });
    if (!std::exchange(isRunningSorted, true)) {
        std::ranges::stable_sort(running, {}, [](const Ref<Component>& component) { return component->FrameOrder(); });
    }

    const std::size_t count = running.size();  // Those enabled meanwhile wait for the next time.
    // By index, since a callback that lists a component may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *running[i];
        if (component.isRunning && component.isStarted) component.Guarded([&] { (component.*callback)(); });
    }
}

void Scene::DestroyLater(Ref<Tracked> objectOrComponent, float delay) {
    // Measured in scaled time, so a delay of 2 at half speed takes 4 real seconds.
    doomed.push_back({objectOrComponent, time::Now() + delay});
}

void Scene::DestroyWhatIsDue() {
    // What is destroyed may ask for more to be.
    while (true) {
        std::vector<Ref<Tracked>> due;
        std::erase_if(doomed, [&due](const Doomed& entry) {
            const bool isDue = entry.time <= time::Now();
            if (isDue) due.push_back(entry.target);
            return isDue || !entry.target;
        });
        if (due.empty()) return;
        DestroyNow(due);
    }
}

void Scene::DestroyNow(const std::vector<Ref<Tracked>>& targets) {
    const auto shutDownNew = [&targets] {
        std::vector<Ref<Component>> components;
        for (const Ref<Tracked>& target : targets) {
            if (const Ref<Object> object = target.As<Object>()) {
                const auto inside = object->GetComponentsInChildren<Component>(Search::IncludeInactive);
                components.insert(components.end(), inside.begin(), inside.end());
            } else if (target) {
                components.push_back(target.As<Component>());
            }
        }
        // Leaving out what has already shut down is what ends the loop below: it stops at the
        // first pass that finds nothing new.
        std::erase_if(components, [](const Ref<Component>& component) { return component->isShutDown; });
        for (const Ref<Component>& component : components) component->ShutDown();
        return !components.empty();
    };
    // Last words may put more into the doomed trees, and nothing is freed before it has had its own.
    while (shutDownNew()) continue;

    for (const Ref<Tracked>& target : targets) {
        if (const Ref<Object> object = target.As<Object>()) {
            object->Detach();
        } else if (Component* component = target.As<Component>().Get()) {
            std::erase_if(component->object().components,
                          [component](const auto& own) { return own.get() == component; });
        }
    }
}

void Scene::Unload() {
    std::vector<Ref<Object>> kept;
    stage.ForEachInTree(Search::IncludeInactive, [&kept](Object& object) {
        if (object.survivesSceneLoads) kept.emplace_back(object);
    });
    for (const Ref<Object>& object : kept) {
        // Only the outermost kept objects move: if A and its descendant B are both kept, B stays
        // inside A.
        const auto holds = [&object](const Ref<Object>& other) { return other != object && object->IsWithin(*other); };
        if (std::ranges::none_of(kept, holds)) object->SetParent({});
    }
    for (const Ref<Object>& root : stage.Children()) {
        if (!root->survivesSceneLoads) Destroy(root);
    }
    DestroyWhatIsDue();
}

void Scene::Clear() {
    // Shutting down may create new roots, so this goes on until none is left.
    while (stage.ChildCount() > 0) {
        for (const Ref<Object>& root : stage.Children()) Destroy(root);
        DestroyWhatIsDue();
    }
    // Templates are cleared directly, as Destroy throws for them.
    wings.children.clear();
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    Service<Scene>().Stage().ForEachInTree(Search::ActiveOnly, [&](Object& object) {
        if (object.Tag() == tag) found.emplace_back(object);
    });
    return found;
}

void Destroy(Ref<Object> object, float delay) {
    if (object && object->IsTemplate()) throw std::logic_error("cannot destroy the template " + object->Path());
    Service<Scene>().DestroyLater(object, delay);
}

void DestroyComponent(Ref<Component> component, float delay) {
    Service<Scene>().DestroyLater(component, delay);
}

}  // namespace engine
