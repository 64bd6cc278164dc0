#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of types and enumerators, as the compiler spells them, so that none is ever written twice.
namespace engine {
namespace detail {

/// The "A::B" of a function signature that ends in "= A::B]".
constexpr std::string_view TemplateArgument(std::string_view signature) {
    const std::size_t start = signature.rfind("= ") + 2;
    return signature.substr(start, signature.size() - 1 - start);
}

constexpr std::string_view Unqualified(std::string_view name) {
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <class T>
constexpr auto SpellType() {
    return TemplateArgument(__PRETTY_FUNCTION__);
}

/// Empty for a value without an enumerator, which the compiler spells as a cast.
template <auto Value>
constexpr auto SpellEnumerator() {
    const std::string_view spelling = TemplateArgument(__PRETTY_FUNCTION__);
    const std::string_view name = spelling.substr(spelling.rfind(':') + 1);
    return name.find(')') == std::string_view::npos ? name : std::string_view();
}

inline constexpr int kLowestEnumerator = -2;
inline constexpr int kEnumeratorCount = 34;

template <class E>
inline constexpr auto kEnumeratorNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{SpellEnumerator<static_cast<E>(I + kLowestEnumerator)>()...};
}
(std::make_integer_sequence<int, kEnumeratorCount>());

}  // namespace detail

template <class T>
constexpr std::string_view FullTypeName() {
    return detail::SpellType<T>();
}

/// Without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return detail::Unqualified(FullTypeName<T>());
}

/// The name of a scoped enumerator in -2..31; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value) - detail::kLowestEnumerator;
    return index >= 0 && index < detail::kEnumeratorCount ? detail::kEnumeratorNames<E>[index] : std::string_view();
}

/// Every enumerator, lowest first.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; i < detail::kEnumeratorCount; ++i) {
        if (!detail::kEnumeratorNames<E>[i].empty()) values.push_back(static_cast<E>(i + detail::kLowestEnumerator));
    }
    return values;
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const E value : EnumValues<E>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace engine
