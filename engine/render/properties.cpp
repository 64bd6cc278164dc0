/*
 * Keeps named values in a plain list that is searched from the front. Getters go through Find and
 * fall back to zero or null, while setters go through FindOrAdd. ReadFields offers each field to
 * the draw state first, and what that does not take becomes a property whose kind follows from how
 * the field is written.
 */
#include "engine/render/properties.h"

#include "engine/assets/describe.h"
#include "engine/render/texture.h"

namespace engine {

Vec4 Properties::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->value : Vec4();
}

std::shared_ptr<Texture> Properties::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

void Properties::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    FindOrAdd(name).texture = std::move(value);
}

void Properties::ReadFields(const Data& record) {
    // First, wherever it was written, as other fields may override what comes with it.
    if (const Data& blend = record["blend"]; !blend.IsNull()) state.Read(blend);
    for (const Data& field : record.AsRecord()) {
        // A null field is skipped, so it leaves an existing value as it is.
        if (!field.IsNull() && field.Key() != "blend" && !state.Read(field)) ReadProperty(field);
    }
}

void Properties::CopyValuesFrom(const Properties& other) {
    // Replaces value and texture together, so a property without a texture in `other` loses the
    // one it had here.
    for (const Property& property : other.properties) FindOrAdd(property.name) = property;
}

const Properties::Property* Properties::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

Properties::Property& Properties::FindOrAdd(std::string_view name) {
    if (const Property* known = Find(name)) return const_cast<Property&>(*known);
    // The reference holds only until the next property is added, which may move the list.
    return properties.emplace_back(Property{std::string(name)});
}

void Properties::ReadProperty(const Data& field) {
    const std::string& name = field.Key();
    if (field.IsList()) {
        Vec4 value;
        const int count = static_cast<int>(field.AsList().size());
        if (count > value.length()) field.Fail("expected at most 4 numbers");
        // Missing numbers stay zero: [1, 2] gives (1, 2, 0, 0).
        for (int i = 0; i < count; ++i) value[i] = field.AsList()[i].AsFloat();
        SetVector(name, value);
    } else if (!field.IsText()) {
        SetFloat(name, field.IsFlag() ? field.AsFlag() : field.AsFloat());
    } else if (field.AsText().starts_with('#')) {
        SetColor(name, ReadValue<Color>(field));
    } else {
        SetTexture(name, ReadValue<std::shared_ptr<Texture>>(field));
    }
}

}  // namespace engine
