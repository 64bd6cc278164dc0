#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/data/data.h"
#include "engine/scene/object.h"

namespace engine {

/// A call written in data: an operation that a component of `target` describes.
struct Binding {
    Ref<Object> target;
    std::string operation;
    Data argument;
};

/// An event that data can bind calls to. They run first, then the listeners that code has subscribed. A call
/// without an argument of its own gets the event's.
template <class... Args>
class BoundEvent : private Event<Args...> {
public:
    using Event<Args...>::Subscribe;
    using Event<Args...>::Unsubscribe;
    using Event<Args...>::ListenerCount;

    /// Drops what code has subscribed, and keeps the bindings.
    void RemoveListeners() { Event<Args...>::Clear(); }

    void Clear() {
        bindings.clear();
        RemoveListeners();
    }

    void Raise(Args... args) const {
        for (const Binding& binding : std::vector(bindings)) {
            if (!binding.target) continue;
            binding.target->Call(binding.operation, binding.argument.IsNull() ? Data(args...) : binding.argument);
        }
        Event<Args...>::Raise(args...);
    }

    std::vector<Binding> bindings;
};

}  // namespace engine
