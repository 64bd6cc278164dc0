#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Data;

/// Defined in engine/assets/describe.h, which a file that adds components includes.
template <class T>
const ComponentType& ComponentTypeOf();

/// Whether a search enters descendants that are switched off. The object it starts from always counts.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene's tree: a name, a place and components.
class Object final : public Tracked {
public:
    /// An empty, active object at its parent's origin.
    static Object& Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string name) { this->name = std::move(name); }
    /// The names from its root down, for messages.
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string tag) { this->tag = std::move(tag); }
    int Layer() const { return layer; }
    void SetLayer(int layer) { this->layer = layer; }

    Transform& transform() { return pose; }
    const Transform& transform() const { return pose; }

    /// Its own switch, whatever its ancestors'.
    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }
    void SetActive(bool active);
    /// Part of a stored template, which never becomes active: only its copies do.
    bool IsTemplate() const;

    // The tree.

    /// Empty for a root.
    Ref<Object> Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Becomes the last child of `newParent`, or a root.
    void SetParent(Ref<Object> newParent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A copy of the list, so the tree may change during a loop over it.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    /// By child names, as "Lid/Knob"; inactive ones too.
    Ref<Object> FindChild(std::string_view path) const;
    /// The nearest descendant of that name; inactive ones too.
    Ref<Object> FindDescendant(std::string_view name) const;

    /// Calls `visit` with this object and its descendants, parents first. It must not change the tree.
    template <class Visit>
    void ForEachInTree(Search search, Visit&& visit) const {
        visit(const_cast<Object&>(*this));
        for (const auto& child : children) {
            if (child->active || search == Search::IncludeInactive) child->ForEachInTree(search, visit);
        }
    }

    // Components.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    /// On this object or below it, parents first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->active || search == Search::IncludeInactive) {
                found = (*child)->template GetComponentInChildren<T>(search);
            }
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        ForEachInTree(search, [&found](const Object& object) { object.CollectComponents(found); });
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParents<T>();
    }

    // Operations called by name, from buttons and animation events. Every object has "SetActive".

    /// Whether a component describes that operation. Throws if `argument` does not suit it.
    bool Accepts(std::string_view operation, const Data& argument) const;
    /// Calls it on each component that describes it, enabled or not; false when none does.
    bool Call(std::string_view operation, const Data& argument);

private:
    friend class Scene;

    Object() = default;

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    Object& CreateChild(std::string name);
    void MoveUnder(Object& newParent);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    bool activeInTree = false;
    bool survivesSceneLoads = false;
    Transform pose{*this};
    Object* parent = nullptr;  ///< Roots hang under one of the Scene's two hidden objects.
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
};

/// Takes effect at the end of the frame, or of the first frame after `delay` seconds. Asking twice, or for what is
/// already gone, is harmless.
void Destroy(Ref<Object> object, float delay = 0);
/// The component only, not its object.
void DestroyComponent(Ref<Component> component, float delay = 0);

/// A copy of a template or a live object with all below it, which keeps its name and its local pose. Only described
/// fields are copied; references within the tree point into the copy.
Ref<Object> Instantiate(const Object& original, Ref<Object> parent = {});
/// The same at a place in the world.
Ref<Object> Instantiate(const Object& original, const Vec3& position, const Quat& rotation, Ref<Object> parent = {});

/// Copies a component's whole object and returns the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Ref<Object> parent = {}) {
    return Instantiate(original.object(), parent)->template GetComponent<T>();
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, const Vec3& position, const Quat& rotation, Ref<Object> parent = {}) {
    return Instantiate(original.object(), position, rotation, parent)->template GetComponent<T>();
}

}  // namespace engine
