/*
 * Finds files in the resource folders, turns them into expanded documents, and builds and caches
 * templates from these. A request for a template goes through FindDocument, which reads, expands
 * and stores the document, and then through ObjectReader. Typed assets take the same documents but
 * are cached by the function templates in the header, through CacheEntry. All of it shares one
 * Store, whose folders must be set before anything can be found.
 */
#include "engine/assets/resources.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/decompress.h"
#include "engine/assets/object_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/scene.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJson = ".json";
constexpr std::string_view kCompressed = ".zst";  ///< After a file's own extension, as installed models have it.

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

// The maps must keep their entries in place while others are added: callers hold pointers and
// references into them during nested loads, which std::map allows and a hash map with open
// addressing would not.
struct Store {
    std::vector<std::string> folders;
    ByName<Data> documents;
    ByName<Ref<Object>> templates;
    ByName<std::shared_ptr<Asset>> assets;
    // Names whose documents are being expanded at this moment, outermost call included.
    std::set<std::string, std::less<>> expanding;
};

std::optional<Data> ReadDocument(std::string_view name) {
    // JSON in any folder comes before the object formats, which are then tried in the order they
    // were registered.
    if (const auto json = ReadFile(name, kJson)) return Data::Parse(*json, fmt::format("{}{}", name, kJson));
    for (const TypeRegistry::ObjectFormat& format : Service<TypeRegistry>().ObjectFormats()) {
        if (!FindFile(name, format.extension)) continue;
        Data object = format.describe(std::string(name));
        object.Locate(fmt::format("{}{}", name, format.extension));
        return object;
    }
    return std::nullopt;
}

const Data& BaseNamedBy(const Data& name) {
    // Must come before the lookup. If "a" extends "b" and "b" extends "a", the second visit to "a"
    // finds it not yet stored, and without this test would read it again without end.
    if (Service<Store>().expanding.contains(name.AsText())) name.Fail("'" + name.AsText() + "' extends itself");
    const Data* base = FindDocument(name.AsText());
    if (!base) name.Fail("there is no '" + name.AsText() + "' to extend");
    return *base;
}

/// A base that only makes sense once extended.
bool IsAbstract(const Data& document) {
    return !document["abstract"].IsNull() && document["abstract"].AsFlag();
}

bool IsTemplate(const Data& document) {
    return document["type"].IsNull() && !IsAbstract(document);
}

}  // namespace

void SetFolders(std::vector<std::string> folders) {
    Service<Store>().folders = std::move(folders);
}

std::optional<std::string> FindFile(std::string_view name, std::string_view extension) {
    return FindFile(name, {extension});
}

std::optional<std::string> FindFile(std::string_view name, std::initializer_list<std::string_view> extensions) {
    // The order of the loops is the order of preference: folder, extension, then plain before
    // compressed. With extensions .ogg and .wav, "x.wav.zst" in the first folder beats "x.ogg" in
    // the second.
    for (const std::string& folder : Service<Store>().folders) {
        for (const std::string_view extension : extensions) {
            for (const std::string_view ending : {std::string_view(), kCompressed}) {
                std::string path = fmt::format("{}/{}{}{}", folder, name, extension, ending);
                if (std::error_code ignored; fs::is_regular_file(path, ignored)) return path;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view name, std::string_view extension) {
    const std::optional<std::string> path = FindFile(name, extension);
    if (!path) return std::nullopt;
    const std::ifstream file(*path, std::ios::binary);
    if (!file) throw DataError(*path + ": cannot be read");
    std::ostringstream contents;
    contents << file.rdbuf();
    // The path that was found decides this, as callers ask for the plain extension either way.
    if (!path->ends_with(kCompressed)) return std::move(contents).str();
    std::optional<std::string> bytes = Decompress(contents.view());
    if (!bytes) throw DataError(*path + ": is damaged");
    return bytes;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> names;
    for (const fs::path root : Service<Store>().folders) {
        // A root without this subfolder gives an empty range instead of an exception.
        std::error_code absent;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, absent)) {
            // The name is relative to the root, not to the folder: "Scenes/Menu.json" is listed as
            // "Scenes/Menu". The set merges a name found under several roots.
            if (file.extension() == extension) names.insert(file.lexically_relative(root).replace_extension());
        }
    }
    return {names.begin(), names.end()};
}

const Data* FindDocument(std::string_view name) {
    Store& store = Service<Store>();
    if (const auto known = store.documents.find(name); known != store.documents.end()) return &known->second;
    const std::optional<Data> written = ReadDocument(name);
    // A missing name is not remembered, so the next request looks at the disk again.
    if (!written) return nullptr;

    const auto mark = store.expanding.emplace(name).first;
    try {
        Data document = Expand(*written);
        store.expanding.erase(mark);
        return &store.documents.emplace(name, std::move(document)).first->second;
    } catch (...) {
        // The mark has to go on failure too, or a later request that extends this document would
        // be told that it extends itself. The iterator stays valid through the nested expansions,
        // which add and erase only other names.
        store.expanding.erase(mark);
        throw;
    }
}

Data Expand(const Data& record) {
    Data own = record;
    own.Remove("extends");
    if (const Data& children = record["children"]; children.IsRecord()) {
        Data& expanded = own.Set("children", children);
        // Each child is expanded by itself, so it can extend a document of its own. Null children
        // stay null.
        for (const Data& child : children.AsRecord()) {
            if (!child.IsNull()) expanded.Set(child.Key(), Expand(child));
        }
    }

    const Data& extends = record["extends"];
    if (extends.IsNull()) return own;
    Data merged = Data::Record();
    // Bases are applied in list order and the record's own fields after them, so a later base
    // overrides an earlier one and the record overrides both. A single name counts as a list of
    // one.
    for (const Data& base : extends.IsList() ? extends.AsList() : std::vector{extends}) {
        merged.Override(BaseNamedBy(base));
    }
    // Being abstract is not inherited, or nothing could be made from an abstract base. A record's
    // own "abstract" is applied afterwards and stays.
    merged.Remove("abstract");
    merged.Override(own);
    return merged;
}

Ref<Object> FindTemplate(std::string_view name) {
    // Creates an empty entry for a new name. An empty entry counts as not loaded, so a name that
    // was missing or failed is tried again.
    Ref<Object>& root = Service<Store>().templates[std::string(name)];
    if (root) return root;
    const Data* document = FindDocument(name);
    if (!document) return {};
    if (!IsTemplate(*document)) document->Fail("this is not a template that can stand alone");

    // Known before its fields are read, as what they refer to may refer back to it.
    ObjectReader reader(*document, detail::LastPiece(name));
    root = reader.Root();
    try {
        reader.ReadFields();
    } catch (...) {
        // Without this, the next request would be handed a root whose fields are only partly read.
        root = {};
        throw;
    }
    return root;
}

Ref<Object> LoadTemplate(std::string_view name) {
    const Ref<Object> root = FindTemplate(name);
    if (!root) detail::ThrowMissing("template", name);
    return root;
}

void LoadAny(std::string_view name) {
    const Data* document = FindDocument(name);
    if (!document) detail::ThrowMissing("file", name);
    if (IsTemplate(*document)) {
        LoadTemplate(name);
    } else if (!IsAbstract(*document)) {
        // An abstract document gets no further than FindDocument, which has already parsed and
        // expanded it.
        Service<TypeRegistry>().AssetLoaderNamedBy((*document)["type"])(name);
    }
}

std::shared_ptr<Asset>& detail::CacheEntry(std::string_view type, std::string_view name) {
    // The type is part of the key, so assets of two types can share a name without sharing an
    // entry.
    return Service<Store>().assets[fmt::format("{}:{}", type, name)];
}

std::string detail::LastPiece(std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return std::string(name.substr(name.rfind('/') + 1));
}

Data detail::AssetFields(Data document, std::string_view type) {
    // A document without a "type" is accepted as whatever the caller asked for.
    if (const Data& written = document["type"]; !written.IsNull() && written.AsText() != type) {
        written.Fail(fmt::format("expected a {}, found a {}", type, written.AsText()));
    }
    document.Remove("type");
    return document;
}

std::vector<Ref<Object>> detail::LoadTemplates(std::string_view folder) {
    std::vector<Ref<Object>> roots;
    for (const std::string& name : List(folder, kJson)) {
        if (IsTemplate(*FindDocument(name))) roots.push_back(LoadTemplate(name));
    }
    return roots;
}

void detail::ThrowMissing(std::string_view type, std::string_view name) {
    throw DataError(fmt::format("there is no {} named '{}'", type, name));
}

}  // namespace engine::resources
