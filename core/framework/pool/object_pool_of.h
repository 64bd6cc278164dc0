#pragma once

#include <deque>
#include <vector>

#include "core/framework/pool/pooled_object.h"
#include "engine/base/log.h"

namespace game {

/// Copies of a template, kept for reuse. Free ones wait under `pivot`; the first returned is the first reused.
template <std::derived_from<PooledObject> T>
class ObjectPoolOf {
public:
    ObjectPoolOf(engine::Ref<T> original, int startCount, engine::Ref<engine::Object> pivot)
        : original(original), pivot(pivot) {
        for (int i = 0; i < startCount; ++i) Shelve(engine::Instantiate(*original));
    }

    /// Makes another when none is free.
    engine::Ref<T> GetObject() {
        if (unusedObjects.empty()) Shelve(engine::Instantiate(*original));
        const engine::Ref<T> obj = unusedObjects.front();
        unusedObjects.pop_front();
        usedObjects.push_back(obj);
        obj->object().SetParent({});
        obj->OnInitPoolObj();
        return obj;
    }

    /// An object from elsewhere joins the pool.
    void ReturnObject(engine::Ref<T> obj) {
        if (std::erase(usedObjects, obj) == 0) {
            if (std::ranges::find(unusedObjects, obj) != unusedObjects.end()) {
                engine::log::Error("Returned object already in unused?");
                return;
            }
            engine::log::Error("Returned object does not belong to this pool?");
        }
        Shelve(obj);
    }

    void ForceReturnAllObjects() {
        std::erase(usedObjects, nullptr);  // Those destroyed while they were out.
        while (!usedObjects.empty()) ReturnObject(usedObjects.back());
    }

private:
    void Shelve(engine::Ref<T> obj) {
        obj->object().SetParent(pivot);
        obj->OnReturnedPoolObj();
        unusedObjects.push_back(obj);
    }

    engine::Ref<T> original;
    engine::Ref<engine::Object> pivot;
    std::deque<engine::Ref<T>> unusedObjects;
    std::vector<engine::Ref<T>> usedObjects;
};

}  // namespace game
