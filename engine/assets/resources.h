#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/data/schema.h"
#include "engine/scene/object.h"

/// The game's content, by name: a path without its extension, looked for in each resource folder in turn. Whatever
/// is loaded stays for the life of the world. `Load` throws a DataError where `Find` gives nothing; both throw when
/// the file is broken.
namespace engine::resources {

void SetFolders(std::vector<std::string> folders);

/// The full path of a file. Extensions have their dot.
std::optional<std::string> FindFile(std::string_view name, std::string_view extension);
/// The same for a file that may come in several formats: the first folder that has one wins, then the first extension.
std::optional<std::string> FindFile(std::string_view name, std::initializer_list<std::string_view> extensions);
std::optional<std::string> ReadFile(std::string_view name, std::string_view extension);
/// The sorted names of all such files in or below `folder`; "" is everything.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// A JSON file, or a model described as an object, with everything that it extends worked in.
const Data* FindDocument(std::string_view name);
/// Works into a record, and into its "children", the documents that their "extends" name.
Data Expand(const Data& record);

Ref<Object> FindTemplate(std::string_view name);
Ref<Object> LoadTemplate(std::string_view name);

/// Loads a JSON file as whatever it says it is, which checks it.
void LoadAny(std::string_view name);

/// The T at the root of each template in or below `folder` that has one.
template <class T>
std::vector<Ref<T>> LoadTemplates(std::string_view folder);

template <class T>
std::shared_ptr<T> Find(std::string_view name);
template <class T>
std::shared_ptr<T> Load(std::string_view name);

/// An asset written out in place, which has no name and is not shared.
template <class T>
std::shared_ptr<T> ReadInline(const Data& record);

namespace detail {

/// Null until someone fills it.
std::shared_ptr<Asset>& CacheEntry(std::string_view type, std::string_view name);
std::string LastPiece(std::string_view name);
/// A document's fields without its "type", which must be `type` if it has one.
Data AssetFields(Data document, std::string_view type);
std::vector<Ref<Object>> LoadTemplates(std::string_view folder);
[[noreturn]] void ThrowMissing(std::string_view type, std::string_view name);

template <class T>
concept Imported = requires(const std::string& name) {
    T::Import(name);
};
template <class T>
concept SelfReading = requires(T& asset, const Data& fields) {
    asset.Read(fields);
};

template <class T>
void ReadAsset(T& asset, const Data& document) {
    const Data fields = AssetFields(document, TypeName<T>());
    if constexpr (SelfReading<T>) {
        asset.Read(fields);
    } else if constexpr (Described<T>) {
        Codec<T>::Read(asset, fields, {});
    } else {
        document.Fail("expected the name of a " + std::string(TypeName<T>()));
    }
}

}  // namespace detail

template <class T>
std::vector<Ref<T>> LoadTemplates(std::string_view folder) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : detail::LoadTemplates(folder)) {
        if (const Ref<T> component = root->template GetComponent<T>()) found.push_back(component);
    }
    return found;
}

template <class T>
std::shared_ptr<T> Find(std::string_view name) {
    std::shared_ptr<Asset>& cached = detail::CacheEntry(TypeName<T>(), name);
    if (cached) return std::static_pointer_cast<T>(cached);

    if constexpr (detail::Imported<T>) {
        cached = T::Import(std::string(name));
        if (cached) cached->SetName(detail::LastPiece(name));
    } else if (const Data* document = FindDocument(name)) {
        cached = std::make_shared<T>();  // Before it is read, as what it refers to may refer back to it.
        cached->SetName(detail::LastPiece(name));
        try {
            detail::ReadAsset(static_cast<T&>(*cached), *document);
        } catch (...) {
            cached = nullptr;
            throw;
        }
    }
    return std::static_pointer_cast<T>(cached);
}

template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    std::shared_ptr<T> asset = Find<T>(name);
    if (!asset) detail::ThrowMissing(TypeName<T>(), name);
    return asset;
}

template <class T>
std::shared_ptr<T> ReadInline(const Data& record) {
    if constexpr (std::is_default_constructible_v<T>) {
        auto asset = std::make_shared<T>();
        detail::ReadAsset(*asset, Expand(record));
        return asset;
    } else {
        record.Fail("expected the name of a " + std::string(TypeName<T>()));
    }
}

}  // namespace engine::resources
