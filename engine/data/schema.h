#pragma once

#include <concepts>

#include "engine/base/faults.h"
#include "engine/data/description.h"

namespace engine {

template <class T>
class Schema;

/// A component, asset or plain record with a `static void Describe(Schema<T>&)`, its own or a base's.
template <class T>
concept Described = requires {
    &T::Describe;
};

template <Described T>
const Description& DescriptionOf();

namespace detail {

/// How a value is spread over animation channels.
template <class V>
struct Channels {};

template <class V>
requires std::is_arithmetic_v<V>
struct Channels<V> {
    static constexpr int kCount = 1;
    static Vec4 Get(V value) { return {value, 0, 0, 0}; }
    static V Make(const Vec4& channels) {
        return static_cast<V>(std::is_integral_v<V> ? std::round(channels.x) : channels.x);
    }
};

template <int N>
struct Channels<Vec<N>> {
    static constexpr int kCount = N;
    static Vec4 Get(const Vec<N>& value) {
        Vec4 channels;
        for (int i = 0; i < N; ++i) channels[i] = value[i];
        return channels;
    }
    static Vec<N> Make(const Vec4& channels) { return Vec<N>(channels); }
};

template <>
struct Channels<Color> {
    static constexpr int kCount = 4;
    static Vec4 Get(const Color& value) { return value.ToVector(); }
    static Color Make(const Vec4& channels) { return Color::FromVector(channels); }
};

template <class V>
constexpr ValueType MakeValueType() {
    ValueType type{[](void* v, const Data& data, const ReadContext& context) {
                       Codec<V>::Read(*static_cast<V*>(v), data, context);
                   },
                   [](const void* v) { return WriteValue(*static_cast<const V*>(v)); },
                   [](void* to, const void* from, const CopyMap& map) {
                       CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), map);
                   }};
    if constexpr (requires { Channels<V>::kCount; }) {
        type.channelCount = Channels<V>::kCount;
        type.getChannels = [](const void* v) { return Channels<V>::Get(*static_cast<const V*>(v)); };
        type.setChannels = [](void* v, const Vec4& channels) { *static_cast<V*>(v) = Channels<V>::Make(channels); };
    }
    return type;
}

template <class V>
inline constexpr ValueType kValueType = MakeValueType<V>();

template <class T>
T* DescribingClass(void (*describe)(Schema<T>&));

}  // namespace detail

/// What a class fills in to list its authored fields and the operations that data may call. Names are literals.
template <class T>
class Schema {
public:
    /// Takes over everything that a base class lists.
    template <class B>
    void Base() {
        const auto asBase = [](void* instance) -> B* { return static_cast<T*>(instance); };
        for (const Description::Field& field : DescriptionOf<B>().fields) {
            description.fields.push_back(
                {field.name, field.type, [&field, asBase](void* instance) { return field.locate(asBase(instance)); }});
        }
        for (const Description::Operation& operation : DescriptionOf<B>().operations) {
            const auto call = [&operation, asBase](void* instance, const Data& argument) {
                operation.call(asBase(instance), argument);
            };
            description.operations.push_back({operation.name, call, operation.checkArgument});
        }
    }

    template <class V, class Class>
    void Field(std::string_view name, V Class::*member) {
        description.fields.push_back({name, &detail::kValueType<V>, [member](void* instance) -> void* {
                                          return &(static_cast<T*>(instance)->*member);
                                      }});
    }

    /// A method without arguments, or anything else that can be called with just the instance.
    template <std::invocable<T&> Function>
    void Operation(std::string_view name, Function function) {
        const auto call = [function](void* instance, const Data&) {
            std::invoke(function, *static_cast<T*>(instance));
        };
        description.operations.push_back({name, call, [](const Data&) {}});
    }

    /// A method with one argument, which the data gives.
    template <class Result, class Class, class Argument>
    void Operation(std::string_view name, Result (Class::*method)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        const auto call = [method](void* instance, const Data& argument) {
            (static_cast<T*>(instance)->*method)(ReadValue<Value>(argument));
        };
        description.operations.push_back({name, call, [](const Data& argument) { ReadValue<Value>(argument); }});
    }

    static Description Build() {
        using Describing = std::remove_pointer_t<decltype(detail::DescribingClass(&T::Describe))>;
        Schema schema;
        schema.description.typeName = TypeName<T>();
        if constexpr (std::same_as<Describing, T>) {
            T::Describe(schema);
        } else {
            schema.template Base<Describing>();
        }
        return std::move(schema.description);
    }

private:
    Description description;
};

template <Described T>
const Description& DescriptionOf() {
    static const Description description = Schema<T>::Build();
    return description;
}

/// A record of its described fields.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext& context) {
        DescriptionOf<T>().Read(&value, data, context);
    }
    static Data Write(const T& value) { return DescriptionOf<T>().Write(&value); }
    static void Copy(T& to, const T& from, const CopyMap& map) { DescriptionOf<T>().Copy(&to, &from, map); }
};

/// A plain record as JSON, fields in the order described.
template <class T>
std::string ToJson(const T& record) {
    return WriteValue(record).ToJson();
}

/// Missing fields keep their defaults and unknown ones are skipped. Nothing when the text cannot be read as a T.
template <class T>
std::optional<T> FromJson(std::string_view json) {
    try {
        return ReadValue<T>(Data::Parse(json, TypeName<T>()), {.skipsUnknown = true});
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace engine
