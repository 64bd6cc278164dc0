#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/names.h"

namespace engine {

/// Anything a Ref can point at. Something that is neither an object nor a component can derive from it, or hold one,
/// to own subscriptions.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// How many exist, for finding leaks.
    static int Count();

protected:
    /// Empties every Ref to this, ahead of the destructor.
    void Untrack();

private:
    template <class>
    friend class Ref;

    struct Slot {
        Tracked* target = nullptr;
        std::uint32_t generation = 1;  ///< An empty Ref has generation 0.
    };

    [[noreturn]] static void ThrowEmpty(std::string_view type);

    inline static std::vector<Slot> slots;
    inline static std::vector<std::uint32_t> freeSlots;

    std::uint32_t index;
    std::uint32_t generation;
};

/// A reference that reads as empty once its target is gone. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (const Tracked* tracked = target) {
            index = tracked->index;
            generation = tracked->generation;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
        : index(other.index), generation(other.generation) {}

    /// Null when empty. The pointer is good until the end of the frame.
    T* Get() const { return static_cast<T*>(Target()); }
    explicit operator bool() const { return Target() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Tracked::ThrowEmpty(TypeName<T>());
        return *target;
    }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

private:
    template <class>
    friend class Ref;

    Tracked* Target() const {
        return generation != 0 && Tracked::slots[index].generation == generation ? Tracked::slots[index].target
                                                                                 : nullptr;
    }

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

}  // namespace engine
