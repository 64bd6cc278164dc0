/*
 * Turns the object and property names of a track into a pair of functions that read and write the
 * live value as a Vec4. FindAnimatedProperty finds the object, PropertyOf picks the kind of
 * property by its name, and one helper for each kind builds the functions. The functions capture
 * references or Refs to what they touch, so the owner stored beside them tells how long they may
 * be called. Names that do not fit are reported through the track's source.
 */
#include "engine/animation/animated_property.h"

#include "engine/animation/animation_call.h"
#include "engine/animation/track.h"
#include "engine/data/description.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Blending can leave a switch between 0 and 1: 0.49 turns it off, 0.5 turns it on.
constexpr float kSwitchThreshold = 0.5f;

// Makes a bool getter and setter look like one channel. The owner is captured by reference, so the
// functions must not be called after it is gone.
template <class Owner>
AnimatedProperty Switch(Owner& owner, bool (Owner::*get)() const, void (Owner::*set)(bool)) {
    return {owner, 1, [&owner, get] { return Vec4((owner.*get)()); },
            [&owner, set](const Vec4& value) { (owner.*set)(value.x >= kSwitchThreshold); }};
}

// The fourth channel is padding: it reads as 0 and is dropped on writing.
AnimatedProperty TransformVector(Object& object, const Vec3& (Transform::*get)() const,
                                 void (Transform::*set)(const Vec3&)) {
    Transform& pose = object.transform();
    return {object, 3, [&pose, get] { return Vec4((pose.*get)(), 0); },
            [&pose, set](const Vec4& value) { (pose.*set)(Vec3(value)); }};
}

AnimatedProperty Rotation(Object& object) {
    Transform& pose = object.transform();
    const auto get = [&pose] {
        const Vec3 angles = ToEuler(pose.LocalRotation());
        // Each angle is taken as its difference from 0, so one just short of a full turn reads as
        // a small negative angle.
        return Vec4(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0);
    };
    return {object, 3, get, [&pose](const Vec4& angles) { pose.SetLocalRotation(FromEuler(Vec3(angles))); }, true};
}

// The first component of that type wins. Fail does not return, so the reference is always to a
// real component.
Component& FindComponent(const Object& object, const std::string& type, const Data& source) {
    for (const auto& component : object.Components()) {
        if (component->Type().description.typeName == type) return *component;
    }
    source.Fail(object.Path() + " has no " + type);
}

AnimatedProperty ComponentField(Component& component, const std::string& name, const Data& source) {
    // Goes through SetEnabled instead of writing a described field, and so is tested before the
    // fields are searched.
    if (name == "enabled") return Switch(component, &Component::IsEnabled, &Component::SetEnabled);
    const Description::Field* field = component.Type().description.FindField(name);
    if (!field || field->type->channelCount == 0) source.Fail("there is no field '" + name + "' that can be animated");

    const ValueType& type = *field->type;
    // This address lies in the component's own data, so it is good only while the component lives.
    void* value = field->locate(component.DescribedInstance());
    const auto set = [&component, &type, value](const Vec4& channels) {
        type.setChannels(value, channels);
        // The channels are written straight into memory, so the component has to be told.
        component.OnFieldsChanged();
    };
    return {component, type.channelCount, [&type, value] { return type.getChannels(value); }, set};
}

// Without a material the value reads as zero and writes are dropped. The name is captured as a
// copy, so the functions do not depend on the track.
AnimatedProperty MaterialValue(const Object& object, const std::string& name, const Track& track) {
    const Ref<Renderer> renderer = object.GetComponent<Renderer>();
    if (!renderer) track.source.Fail(object.Path() + " has no renderer");
    const auto get = [renderer, name] {
        return renderer->SharedMaterial() ? renderer->SharedMaterial()->GetVector(name) : Vec4();
    };
    const auto set = [renderer, name](const Vec4& value) {
        // Writes go to the renderer's own material, while the getter reads the shared one.
        if (renderer->SharedMaterial()) renderer->OwnMaterial()->SetVector(name, value);
    };
    // A material's values have no type: they are as wide as they are keyed.
    return {renderer, track.vectorSize > 0 ? track.vectorSize : kMaxChannels, get, set};
}

AnimatedProperty BlendShapeWeight(const Object& object, const std::string& name, const Data& source) {
    const Ref<SkinnedMeshRenderer> renderer = object.GetComponent<SkinnedMeshRenderer>();
    // While a template loads its meshes may not be there yet; such a mistake shows when it first plays.
    if (!renderer || (renderer->GetMesh() && renderer->GetMesh()->FindBlendShape(name) < 0)) {
        source.Fail(object.Path() + " has no blend shape '" + name + "'");
    }
    return {renderer, 1, [renderer, name] { return Vec4(renderer->BlendShapeWeight(name)); },
            [renderer, name](const Vec4& weight) { renderer->SetBlendShapeWeight(name, weight.x); }};
}

AnimatedProperty PropertyOf(Object& object, const Track& track) {
    const std::string& name = track.property;
    if (name == "position") return TransformVector(object, &Transform::LocalPosition, &Transform::SetLocalPosition);
    if (name == "rotation") return Rotation(object);
    if (name == "scale") return TransformVector(object, &Transform::LocalScale, &Transform::SetLocalScale);
    if (name == "active") return Switch(object, &Object::IsActive, &Object::SetActive);

    // The first dot splits the name, so any later dots stay in the member: "Light.color" is the
    // field "color" of the component "Light".
    const std::size_t dot = name.find('.');
    if (dot == name.npos) track.source.Fail("an object has no '" + name + "' to animate");
    const std::string holder = name.substr(0, dot);
    const std::string member = name.substr(dot + 1);
    if (holder == "material") return MaterialValue(object, member, track);
    if (holder == "shape") return BlendShapeWeight(object, member, track.source);
    return ComponentField(FindComponent(object, holder, track.source), member, track.source);
}

}  // namespace

std::optional<AnimatedProperty> FindAnimatedProperty(Object& root, const Track& track) {
    const Ref<Object> object = FindAnimatedObject(root, track.object, track.source);
    if (!object) return std::nullopt;
    AnimatedProperty property = PropertyOf(*object, track);
    const int count = property.channelCount;
    // A position has 3 channels, so a track for channel 2 fits, but one for channel 3 or with
    // vectors of 4 fails. A vectorSize of 0 sets no condition on the width.
    if (track.onlyChannel >= count || (track.vectorSize != 0 && track.vectorSize != count)) {
        track.source.Fail("'" + track.property + "' has " + std::to_string(count) + " channel(s)");
    }
    return property;
}

}  // namespace engine
