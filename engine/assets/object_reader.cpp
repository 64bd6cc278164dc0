/*
 * Builds the objects and components of a template from its document, then fills in the components'
 * fields. The constructor makes the whole tree and queues each component with its record;
 * ReadFields works through that queue. It must come second, since a field may name an object or
 * component that appears later in the document.
 */
#include "engine/assets/object_reader.h"

#include "engine/assets/describe.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/scene.h"

namespace engine {

ObjectReader::ObjectReader(const Data& document, std::string name)
    : root(&ReadObject(document, std::move(name), Service<Scene>().Wings())) {}

void ObjectReader::ReadFields() {
    for (const auto& [component, fields] : unread) {
        // Names in the fields are resolved from the object that carries the component.
        component->Type().description.Read(component->DescribedInstance(), fields, {.scope = &component->object()});
    }
}

Object& ObjectReader::ReadObject(const Data& record, std::string name, Object& parent) {
    Object& object = Object::Create(std::move(name), parent);
    // Set before the properties, so a written "layer" replaces it. Children are read last and so
    // inherit the final one.
    object.SetLayer(parent.Layer());
    for (const Data& property : record.AsRecord()) {
        if (!property.IsNull()) ReadProperty(object, property);
    }
    // These need the position and the layer, wherever those were written.
    if (const Data& target = record["lookAt"]; !target.IsNull()) {
        Transform& pose = object.transform();
        // Both points are in the parent's space: from position (0, 1, -5), a target of (0, 1, 0)
        // gives the direction (0, 0, 5). This replaces a written "rotation".
        pose.SetLocalRotation(LookRotation(ReadValue<Vec3>(target) - pose.LocalPosition()));
    }
    if (const Data& children = record["children"]; !children.IsNull()) {
        for (const Data& child : children.AsRecord()) {
            if (!child.IsNull()) ReadObject(child, child.Key(), object);
        }
    }
    return object;
}

void ObjectReader::ReadProperty(Object& object, const Data& property) {
    const std::string& key = property.Key();
    if (key == "name") {
        object.SetName(property.AsText());
    } else if (key == "active") {
        object.SetActive(property.AsFlag());
    } else if (key == "tag") {
        object.SetTag(property.AsText());
    } else if (key == "layer") {
        object.SetLayer(ReadLayer(property));
    } else if (key == "position") {
        object.transform().SetLocalPosition(ReadValue<Vec3>(property));
    } else if (key == "rotation") {
        object.transform().SetLocalRotation(ReadValue<Quat>(property));
    } else if (key == "scale") {
        object.transform().SetLocalScale(ReadValue<Vec3>(property));
    } else if (key == "components") {
        for (const Data& component : property.AsRecord()) {
            if (!component.IsNull()) ReadComponent(object, component);
        }
    } else if (key != "lookAt" && key != "children") {
        // The two keys excepted above are handled by ReadObject once all other properties are in.
        property.Fail("an object has no '" + key + "'");
    }
}

void ObjectReader::ReadComponent(Object& object, const Data& record) {
    // What follows '#' only keeps keys apart, so one object can carry "Light#1" and "Light#2",
    // both of type "Light". Without a '#', find gives npos and the whole key is the type.
    const std::string typeName = record.Key().substr(0, record.Key().find('#'));
    const ComponentType* type = Service<TypeRegistry>().FindComponentType(typeName);
    if (!type) record.Fail("no component type is named '" + typeName + "'");

    Component& component = object.AddComponent(*type);
    if (const Data& enabled = record["enabled"]; !enabled.IsNull()) component.SetEnabled(enabled.AsFlag());
    // Already applied above, "enabled" is taken out so that the component's description meets only
    // the component's own fields.
    unread.emplace_back(&component, record).second.Remove("enabled");
}

}  // namespace engine
