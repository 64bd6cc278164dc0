/*
 * Copies an object tree in two passes. CopyShape builds the objects and components under the wings
 * and records each original with its twin in the map. CopyFields then fills in the fields with the
 * finished map, when even a reference to a later sibling has a twin to point to. Only after that
 * does the copy move under its real parent.
 */
#include "engine/scene/scene.h"

#include "engine/data/description.h"

namespace engine {
namespace {

/// Everything but the components' fields, which may refer to what is not there yet.
Object& CopyShape(const Object& original, Object& parent, CopyMap& map) {
    Object& copy = Object::Create(original.Name(), parent);
    map[&original] = &copy;
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.IsActive());
    const Transform& pose = original.transform();
    copy.transform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale());
    for (const auto& component : original.Components()) {
        Component& twin = copy.AddComponent(component->Type());
        twin.SetEnabled(component->IsEnabled());
        map[component.get()] = &twin;
    }
    for (int i = 0; i < original.ChildCount(); ++i) CopyShape(original.Child(i), copy, map);
    return copy;
}

void CopyFields(const Object& original, const CopyMap& map) {
    for (const auto& component : original.Components()) {
        // The lookup finds a twin because CopyShape has entered the components of this same tree.
        auto& twin = static_cast<Component&>(*map.at(component.get()));
        twin.Type().description.Copy(twin.DescribedInstance(), component->DescribedInstance(), map);
    }
}

}  // namespace

Object& Scene::Copy(const Object& original, Ref<Object> parent, const std::optional<std::pair<Vec3, Quat>>& worldPose) {
    CopyMap map;
    Object& copy = CopyShape(original, wings, map);
    original.ForEachInTree(Search::IncludeInactive, [&map](const Object& object) { CopyFields(object, map); });

    copy.MoveUnder(parent ? *parent : stage);
    // Comes after the move, because a world pose is turned into a local one through whichever
    // parent is in place.
    if (worldPose) copy.transform().SetPositionAndRotation(worldPose->first, worldPose->second);
    copy.RefreshActivity();
    return copy;
}

Ref<Object> Instantiate(const Object& original, Ref<Object> parent) {
    return Service<Scene>().Copy(original, parent, std::nullopt);
}

Ref<Object> Instantiate(const Object& original, const Vec3& position, const Quat& rotation, Ref<Object> parent) {
    return Service<Scene>().Copy(original, parent, std::pair(position, rotation));
}

}  // namespace engine
