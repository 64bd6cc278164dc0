/*
 * Reads, writes and copies an instance of a class known only by its list of fields. For each
 * field, `locate` finds the member's address and the ValueType does the typed work there. Read
 * follows the record's fields, while Write and Copy follow the description's.
 */
#include "engine/data/description.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    // The first match wins if a name is listed twice.
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

const void* Locate(const Description::Field& field, const void* instance) {
    return field.locate(const_cast<void*>(instance));
}

}  // namespace

const Description::Field* Description::FindField(std::string_view name) const {
    return FindNamed(fields, name);
}

const Description::Operation* Description::FindOperation(std::string_view name) const {
    return FindNamed(operations, name);
}

void Description::Read(void* instance, const Data& record, const ReadContext& context) const {
    for (const Data& value : record.AsRecord()) {
        const Field* field = FindField(value.Key());
        // An unknown name fails even when its value is null. Fields read before a failure keep
        // their new values.
        if (!field && !context.skipsUnknown) value.Fail(fmt::format("{} has no field '{}'", typeName, value.Key()));
        if (field && !value.IsNull()) field->type->read(field->locate(instance), value, context);
    }
}

Data Description::Write(const void* instance) const {
    Data record = Data::Record();
    // A type whose codec has no Write gives null, which Read passes over.
    for (const Field& field : fields) record.Set(field.name, field.type->write(Locate(field, instance)));
    return record;
}

void Description::Copy(void* to, const void* from, const CopyMap& map) const {
    for (const Field& field : fields) field.type->copy(field.locate(to), Locate(field, from), map);
}

}  // namespace engine
