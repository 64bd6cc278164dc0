/*
 * Holds typed values in memory and saves them as one JSON file. The free functions go to a single
 * Store, which loads the newest readable file when it is made, notes changes, and writes them all
 * together in the Save phase. Each save keeps the file it replaces under a second name, and
 * loading falls back to that one when the first is missing or damaged.
 */
#include "engine/device/preferences.h"

#include <cmath>
#include <map>
#include <variant>

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/data/data.h"
#include "engine/device/files.h"
#include "engine/scene/phase.h"

namespace engine::preferences {
namespace {

constexpr std::string_view kFile = "preferences.json";
constexpr std::string_view kPreviousFile = "preferences.previous.json";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// The file has one record for each kind of value, in the order of Value's alternatives.
constexpr std::string_view kSections[] = {"integers", "floats", "texts"};

std::string Encode(const Values& values) {
    Data sections[] = {Data::Record(), Data::Record(), Data::Record()};
    for (const auto& [key, value] : values) {
        // The index of the held alternative picks the section, so kSections, Value and Decode must
        // keep the same order. Within 5, 0.5f and "a", the indices are 0, 1 and 2.
        sections[value.index()].Set(key, std::visit([](const auto& held) { return Data(held); }, value));
    }
    Data file = Data::Record();
    for (std::size_t i = 0; i < std::size(sections); ++i) file.Set(kSections[i], std::move(sections[i]));
    return file.ToJson();
}

// Throws DataError on damaged content. Should a key stand in several sections, the last one read
// wins; Encode writes each key once.
Values Decode(std::string_view json, std::string_view fileName) {
    const Data file = Data::Parse(json, fileName);
    Values values;
    // A section that is missing holds nothing; one of the wrong kind makes the whole file suspect.
    const auto entries = [&file](std::string_view section) -> const std::vector<Data>& {
        static const std::vector<Data> kNone;
        return file[section].IsNull() ? kNone : file[section].AsRecord();
    };
    for (const Data& entry : entries(kSections[0])) values[entry.Key()] = entry.AsInt();
    for (const Data& entry : entries(kSections[1])) values[entry.Key()] = entry.AsFloat();
    for (const Data& entry : entries(kSections[2])) values[entry.Key()] = entry.AsText();
    return values;
}

Values LoadNewestSound() {
    for (const std::string_view name : {kFile, kPreviousFile}) {
        if (!files::Exists(name)) continue;
        try {
            return Decode(files::Read(name).value_or(""), name);
        } catch (const DataError& error) {
            log::Warning("Setting a damaged save aside: {}", error.what());
            // Moving the damaged file away matters for the next save: Write would otherwise rename
            // it over the previous file, which may be the only good one.
            files::Rename(name, std::string(name) + ".damaged");
        }
    }
    return {};
}

class Store : public Tracked {
public:
    // The file is read here and not again, so the data folder must be set before the first use of
    // any preference.
    Store() : values(LoadNewestSound()) { OnPhase(Phase::Save).Subscribe(this, &Store::SaveChanges); }
    ~Store() override {
        // The last chance for changes made after the final Save phase and for a save that failed.
        if (hasChanged || isUnsaved) Save();
    }

    const Value* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        // Find gives null for an absent key, and get_if gives null both for that and for another
        // kind, so both end in the fallback.
        const T* held = std::get_if<T>(Find(key));
        return held ? *held : fallback;
    }

    void Set(std::string_view key, Value value) {
        // Setting an equal value causes no write. The kind counts too: 1 and 1.0f differ, so the
        // new kind replaces the old.
        if (const Value* old = Find(key); old && *old == value) return;
        values[std::string(key)] = std::move(value);
        hasChanged = true;
    }

    void Clear() {
        values.clear();
        // The emptied store is saved like any change, and the file it replaces, with the old
        // values, becomes the previous one.
        hasChanged = true;
    }

private:
    void SaveChanges() {
        if (hasChanged) Save();
    }

    void Save() {
        isUnsaved = !files::Write(kFile, Encode(values), kPreviousFile);
        // Cleared even when the write failed, so that a full disk is not tried again in every
        // frame; `isUnsaved` remembers the failure.
        hasChanged = false;
    }

    Values values;
    bool hasChanged = false;
    bool isUnsaved = false;  ///< The last save failed. The next change, or the end of the run, tries again.
};

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Service<Store>().Get(key, fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Service<Store>().Get(key, fallback);
}
std::string GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string because Get looks for exactly its type among Value's
    // alternatives.
    return Service<Store>().Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Service<Store>().Set(key, value);
}
// JSON has no infinity, and one such value must not cost the whole file.
void SetFloat(std::string_view key, float value) {
    // NaN becomes 0 as well. It never equals itself, so storing it would make every repeated Set
    // count as a change.
    Service<Store>().Set(key, std::isfinite(value) ? value : 0.0f);
}
void SetString(std::string_view key, std::string value) {
    Service<Store>().Set(key, std::move(value));
}

bool HasKey(std::string_view key) {
    return Service<Store>().Find(key) != nullptr;
}
void DeleteAll() {
    Service<Store>().Clear();
}

}  // namespace engine::preferences
