#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace game::ListExtension {

template <class T>
void Shuffle(std::vector<T>& ts) {
    const int count = static_cast<int>(ts.size());
    for (int i = 0; i < count - 1; ++i) std::swap(ts[i], ts[engine::random::Integer(i, count)]);
}

/// Throws when the list is empty.
template <class T>
const T& PickRandom(const std::vector<T>& items) {
    return items.at(engine::random::Integer(0, static_cast<int>(items.size())));
}

template <class T, class Value>
bool Contains(const std::vector<T>& items, const Value& value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

/// Null when the index is outside the list.
template <class T>
const T* At(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

/// The first item that matches, or null.
template <class T, class Predicate>
const T* Find(const std::vector<T>& items, Predicate matches) {
    const auto found = std::find_if(items.begin(), items.end(), matches);
    return found == items.end() ? nullptr : &*found;
}

/// The first item that matches, else the first of all; null when the list is empty.
template <class T, class Predicate>
const T* FindOrFirstIfAny(const std::vector<T>& items, Predicate matches) {
    const T* found = Find(items, matches);
    return found || items.empty() ? found : &items.front();
}

/// The first item that matches, else the first of all. Throws when the list is empty.
template <class T, class Predicate>
const T& FindOrFirst(const std::vector<T>& items, Predicate matches) {
    const T* found = Find(items, matches);
    return found ? *found : items.at(0);
}

/// Matches the records whose `name` is exactly that.
inline auto Named(std::string_view name) {
    return [name](const auto& record) { return record.name == name; };
}

/// What `project`, a function or a member, gives for each item.
template <class T, class Projection>
auto Map(const std::vector<T>& items, Projection project) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Projection, const T&>>> results;
    results.reserve(items.size());
    for (const T& item : items) results.push_back(std::invoke(project, item));
    return results;
}

}  // namespace game::ListExtension
