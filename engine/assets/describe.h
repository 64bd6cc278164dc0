#pragma once

// All that a source file needs to define a `Describe`, or to add a component to an object.

#include "engine/assets/resources.h"
#include "engine/data/schema.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                    DescriptionOf<T>()};
    return type;
}

/// The object that a text in the data names:
///     "@Effects/Splash"  the root of that template
///     "."  ".."          the scope itself, its parent
///     "Bar/Fill"         the child "Fill" of the nearest "Bar": below the scope, else below its parent, and so on
Object& ReadObjectName(const Data& name, const ReadContext& context);
int ReadLayer(const Data& name);

/// One call or a list of them. A call is an operation's name, or {"call", "target", "argument"}; without a target it
/// goes to the nearest object, from the scope upwards, that has the operation. `raised` stands for the argument of
/// the event itself.
std::vector<Binding> ReadBindings(const Data& calls, const ReadContext& context, const Data& raised);

/// The name of an object, or of the object that carries the component.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, const ReadContext& context) {
        if (data.IsNull()) {
            value = {};
        } else if constexpr (std::same_as<T, Object>) {
            value = ReadObjectName(data, context);
        } else {
            value = ReadObjectName(data, context).GetComponent<T>();
            if (!value) data.Fail("'" + data.AsText() + "' has no " + std::string(TypeName<T>()));
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& map) {
        const auto twin = map.find(from.Get());
        to = twin == map.end() ? from : Ref<T>(static_cast<T*>(twin->second));
    }
};

/// A resource name, or the asset written out in place.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Data& data, const ReadContext&) {
        if (data.IsNull()) {
            value = nullptr;
        } else {
            value = data.IsText() ? resources::Find<T>(data.AsText()) : resources::ReadInline<T>(data);
            if (!value) data.Fail("there is no " + std::string(TypeName<T>()) + " named '" + data.AsText() + "'");
        }
    }
};

/// "all", or a list of layer names.
template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& value, const Data& data, const ReadContext&);
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void Read(BoundEvent<Args...>& value, const Data& data, const ReadContext& context) {
        value.bindings = ReadBindings(data, context, Data(Args()...));
    }
    static void Copy(BoundEvent<Args...>& to, const BoundEvent<Args...>& from, const CopyMap& map) {
        to.bindings = from.bindings;
        for (Binding& binding : to.bindings) CopyValue(binding.target, binding.target, map);
    }
};

}  // namespace engine
