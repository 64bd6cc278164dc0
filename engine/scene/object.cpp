/*
 * Keeps the tree of objects and tells components when their activity changes. Each parent owns its
 * children, so moving an object means detaching its pointer from one list and inserting it in
 * another. Whether an object is active in the tree is stored rather than looked up, and
 * RefreshActivity brings the stored flags up to date after a switch or a move, then lets the
 * affected components react. Operations called by name are passed on to the components that
 * describe them.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/service.h"
#include "engine/data/description.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr std::string_view kSetActive = "SetActive";

}  // namespace

Object& Object::Create(std::string name, Ref<Object> parent) {
    return (parent ? *parent : Service<Scene>().Stage()).CreateChild(std::move(name));
}

Object::~Object() {
    Untrack();
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Object::SetActive(bool active) {
    this->active = active;
    RefreshActivity();
}

bool Object::IsTemplate() const {
    return IsWithin(Service<Scene>().Wings());
}

void Object::SetParent(Ref<Object> newParent, bool keepWorldPose) {
    Object& target = newParent ? *newParent : Service<Scene>().Stage();
    // Already in place: the object keeps its position among its siblings.
    if (&target == parent) return;
    if (target.IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " inside itself");

    // Taken before the move, since afterwards the local pose is relative to the new parent.
    const Transform::WorldPose worldPose = pose.Resolved();
    MoveUnder(target);
    if (keepWorldPose) pose.SetWorldPose(worldPose);
    RefreshActivity();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> list;
    for (const auto& child : children) list.emplace_back(*child);
    return list;
}

int Object::SiblingIndex() const {
    const auto self = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    return static_cast<int>(self - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    // The count no longer includes this object. Of A, B and C, moving A to index 5 clamps to 2 and
    // gives B, C, A.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child with a matching name decides; a later sibling of the same name is not
        // tried if the rest of the path fails.
        return slash == std::string_view::npos ? *child : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    std::vector<const Object*> queue{this};
    // The queue grows during the loop, so the search goes level by level and finds the nearest
    // match. It goes by index because push_back may move the elements.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == name) return *child;
            queue.push_back(child.get());
        }
    }
    return {};
}

Component& Object::AddComponent(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    // Owner and type must be set before the callbacks, which may use either; recording a fault
    // needs both.
    component.owner = this;
    component.type = &type;
    component.CreateIfActive();
    component.RefreshRunning();
    return component;
}

bool Object::Accepts(std::string_view operation, const Data& argument) const {
    if (operation == kSetActive) return argument.IsFlag();
    bool found = false;
    for (const auto& component : components) {
        if (const auto* described = component->Type().description.FindOperation(operation)) {
            // Does not stop at the first match, because Call reaches every component that
            // describes the operation and the argument has to suit them all.
            described->checkArgument(argument);
            found = true;
        }
    }
    return found;
}

bool Object::Call(std::string_view operation, const Data& argument) {
    bool found = operation == kSetActive;
    if (found) SetActive(argument.AsFlag());
    // Walks a separate list, as an operation may add components to this object.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (const auto* described = component->Type().description.FindOperation(operation)) {
            component->Guarded([&] { described->call(component->DescribedInstance(), argument); });
            found = true;
        }
    }
    return found;
}

Object& Object::CreateChild(std::string name) {
    Object& child = *children.emplace_back(new Object);
    child.name = std::move(name);
    child.parent = this;
    // Copied directly, without callbacks, as a new child has no components yet.
    child.activeInTree = activeInTree;
    return child;
}

void Object::MoveUnder(Object& newParent) {
    // Detach finds the object through its old parent, so `parent` may change only afterwards.
    newParent.children.push_back(Detach());
    parent = &newParent;
    pose.Invalidate();
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

// The callbacks may switch anything on or off again, so each component decides by the state it finds on its turn.
void Object::RefreshActivity() {
    const bool isNowActive = active && parent->activeInTree;
    // Descendants depend on this flag, so if it is unchanged nothing below changes either.
    if (isNowActive == activeInTree) return;

    // Collected before any callback runs, because the tree must not change while it is being
    // walked. Descendants that are switched off are passed over, as they are inactive either way.
    std::vector<Component*> affected;
    ForEachInTree(Search::ActiveOnly, [&](Object& object) {
        object.activeInTree = isNowActive;
        for (const auto& component : object.components) affected.push_back(component.get());
    });
    for (Component* component : affected) isNowActive ? component->CreateIfActive() : component->Deactivate();
    // A second pass, so every affected component has had its turn at creation or deactivation
    // before any is enabled or disabled here.
    for (Component* component : affected) component->RefreshRunning();
}

}  // namespace engine
