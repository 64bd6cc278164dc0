#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/names.h"
#include "engine/data/data.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"

namespace engine {

class Object;
class Tracked;

struct ReadContext {
    Object* scope = nullptr;    ///< Where the search for an object named in the data starts.
    bool skipsUnknown = false;  ///< An unknown field is a mistake in authored data, but not in a saved record.
};

/// What each object and component of a tree became in its copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

/// How a type of value appears in data. Each specialisation has
///     static void Read(V&, const Data&, const ReadContext&);
/// and, where the value can be saved, or holds references that a copied tree must re-aim,
///     static Data Write(const V&);
///     static void Copy(V& to, const V& from, const CopyMap&);
template <class V>
struct Codec;

template <class V>
V ReadValue(const Data& data, const ReadContext& context = {}) {
    V value{};
    Codec<V>::Read(value, data, context);
    return value;
}

template <class V>
Data WriteValue(const V& value) {
    if constexpr (requires { Codec<V>::Write(value); }) {
        return Codec<V>::Write(value);
    } else {
        return {};
    }
}

template <class V>
void CopyValue(V& to, const V& from, const CopyMap& map) {
    if constexpr (requires { Codec<V>::Copy(to, from, map); }) {
        Codec<V>::Copy(to, from, map);
    } else {
        to = from;
    }
}

template <class V, auto As>
struct PlainCodec {
    static void Read(V& value, const Data& data, const ReadContext&) { value = (data.*As)(); }
    static Data Write(const V& value) { return value; }
};

template <>
struct Codec<bool> : PlainCodec<bool, &Data::AsFlag> {};
template <>
struct Codec<int> : PlainCodec<int, &Data::AsInt> {};
template <>
struct Codec<float> : PlainCodec<float, &Data::AsFloat> {};
template <>
struct Codec<std::string> : PlainCodec<std::string, &Data::AsText> {};

/// Kept as it is, for its owner to make sense of.
template <>
struct Codec<Data> {
    static void Read(Data& value, const Data& data, const ReadContext&) { value = data; }
    static Data Write(const Data& value) { return value; }
};

/// [x, y, z], or one number for all.
template <int N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(glm::vec<N, T>& value, const Data& data, const ReadContext&) {
        if (!data.IsNumber() && data.AsList().size() != N) data.Fail("expected " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) value[i] = ReadValue<T>(data.IsNumber() ? data : data.AsList()[i]);
    }
};

/// Euler angles.
template <>
struct Codec<Quat> {
    static void Read(Quat& value, const Data& data, const ReadContext&);
};

/// [x, y, width, height].
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const Data& data, const ReadContext&);
};

/// "#RRGGBB", "#RRGGBBAA", [r, g, b, a], or {"r", "g", "b", "a"}, which is how it is written.
template <>
struct Codec<Color> {
    static void Read(Color& value, const Data& data, const ReadContext&);
    static Data Write(const Color& value);
};

/// A constant, "linear", "easeInOut", or a list of keys: [time, value] with smooth slopes, [time, value, slope] or
/// [time, value, inSlope, outSlope].
template <>
struct Codec<Curve> {
    static void Read(Curve& value, const Data& data, const ReadContext&);
};

/// The enumerator's name.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Data& data, const ReadContext&) {
        const std::optional<E> named = EnumFromName<E>(data.AsText());
        if (!named) data.Fail("'" + data.AsText() + "' is no " + std::string(TypeName<E>()));
        value = *named;
    }
    static Data Write(const E& value) { return std::string(EnumName(value)); }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(std::vector<V>& values, const Data& data, const ReadContext& context) {
        values.clear();
        for (const Data& item : data.AsList()) Codec<V>::Read(values.emplace_back(), item, context);
    }
    static Data Write(const std::vector<V>& values) {
        Data list = Data::List();
        for (const V& value : values) list.Append(WriteValue(value));
        return list;
    }
    static void Copy(std::vector<V>& to, const std::vector<V>& from, const CopyMap& map) {
        to.clear();
        for (const V& value : from) CopyValue(to.emplace_back(), value, map);
    }
};

/// Empty when the data leaves it out.
template <class V>
struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& value, const Data& data, const ReadContext& context) {
        value = ReadValue<V>(data, context);
    }
    static Data Write(const std::optional<V>& value) { return value ? WriteValue(*value) : Data(); }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const CopyMap& map) {
        to = from;
        if (from) CopyValue(*to, *from, map);
    }
};

}  // namespace engine
