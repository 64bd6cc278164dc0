/*
 * Loads the table of texts and alerts once and answers lookups by id. The static getters go
 * through Instance() and search its two lists by name. A text that is not found falls back to its
 * id, while an alert falls back to null.
 */
#include "core/game/text/localization.h"

#include "core/framework/utilities/list_extension.h"
#include "core/game/text/composite_format.h"
#include "engine/assets/describe.h"

namespace game {

void Localization::LocalizedData::Describe(engine::Schema<LocalizedData>& schema) {
    schema.Field("name", &LocalizedData::name);
    schema.Field("text", &LocalizedData::text);
}

void Localization::LocalizedAlert::Describe(engine::Schema<LocalizedAlert>& schema) {
    schema.Field("name", &LocalizedAlert::name);
    schema.Field("header", &LocalizedAlert::header);
    schema.Field("body", &LocalizedAlert::body);
    schema.Field("buttons", &LocalizedAlert::buttons);
}

void Localization::SaveData::Describe(engine::Schema<SaveData>& schema) {
    schema.Field("textData", &SaveData::textData);
    schema.Field("alertData", &SaveData::alertData);
}

void Localization::Init() {
    // The old flag comes back as the new one is set, so a second call leaves the loaded lists
    // alone.
    if (std::exchange(isInit, true)) return;
    const std::string json = engine::resources::ReadFile("TextData", ".json").value_or("");
    SaveData table = engine::FromJson<SaveData>(json).value_or(SaveData());
    textData = std::move(table.textData);
    alertData = std::move(table.alertData);
}

std::string Localization::GetString(const std::string& id) {
    const LocalizedData* entry = ListExtension::Find(Instance().textData, ListExtension::Named(id));
    // An entry with an empty text counts as missing, so the caller gets the id.
    if (entry && !entry->text.empty()) return entry->text;
    engine::log::Info("No text for id: {}", id);
    return id;
}

std::string Localization::GetStringFormatted(const std::string& id, const std::vector<std::string>& strParams) {
    return CompositeFormat(GetString(id), strParams);
}

const Localization::LocalizedAlert* Localization::GetAlert(AlertTypes id) {
    std::string name(engine::EnumName(id));
    // A value without a member has no name: 7 is then looked up as "7".
    if (name.empty()) name = std::to_string(static_cast<int>(id));
    const LocalizedAlert* alert = ListExtension::Find(Instance().alertData, ListExtension::Named(name));
    if (!alert) engine::log::Info("No alert for id: {}", name);
    return alert;
}

// Entries move in place, so a pointer that GetAlert gave out earlier may show another alert
// afterwards.
void Localization::SortLists() {
    std::ranges::stable_sort(textData, {}, &LocalizedData::name);
    std::ranges::stable_sort(alertData, {}, &LocalizedAlert::name);
}

}  // namespace game
