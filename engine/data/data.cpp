#include "engine/data/data.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/faults.h"

namespace engine {
namespace {

std::string_view Noun(Data::Kind kind) {
    constexpr std::string_view kNouns[] = {"nothing", "true or false", "a number", "a text", "a list", "a record"};
    return kNouns[static_cast<int>(kind)];
}

}  // namespace

// Nothing but a failure asks where a value was written, so each value keeps a link to its holder's origin rather
// than the whole way as a text: a document's values are many.
struct Data::Origin {
    std::string Path() const { return parent ? parent->Path() + '/' + step : ""; }
    const std::string& File() const { return parent ? parent->File() : *file; }

    std::shared_ptr<const Origin> parent;
    std::string step;  ///< Its key in the record that held it, or its slot in the list; empty at the top.
    bool isRecord = false;
    std::shared_ptr<const std::string> file;  ///< At the top alone.
};

// By way of its shortest decimal form, so that 0.1f is written as 0.1.
Data::Data(float number) : kind(Kind::Number) {
    const std::string digits = fmt::format("{}", number);
    std::from_chars(digits.data(), digits.data() + digits.size(), this->number);
}

Data Data::List(std::vector<Data> items) {
    Data list;
    list.kind = Kind::List;
    if (!items.empty()) list.items = std::make_shared<std::vector<Data>>(std::move(items));
    return list;
}

Data Data::Record() {
    Data record;
    record.kind = Kind::Record;
    return record;
}

bool Data::AsFlag() const {
    Expect(Kind::Flag);
    return number != 0;
}

int Data::AsInt() const {
    using Limits = std::numeric_limits<int>;
    if (AsDouble() != std::floor(number) || number < Limits::min() || number > Limits::max()) {
        Fail(fmt::format("expected a whole number, found {}", number));
    }
    return static_cast<int>(number);
}

float Data::AsFloat() const {
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max()) Fail(fmt::format("{} is too large", number));
    return static_cast<float>(number);
}

double Data::AsDouble() const {
    Expect(Kind::Number);
    return number;
}

const std::string& Data::AsText() const {
    Expect(Kind::Text);
    return text;
}

const std::vector<Data>& Data::AsList() const {
    Expect(Kind::List);
    return Items();
}

const std::vector<Data>& Data::AsRecord() const {
    Expect(Kind::Record);
    return Items();
}

const Data& Data::operator[](std::string_view name) const {
    static const Data kNothing;
    const std::vector<Data>& fields = AsRecord();
    const auto field = std::ranges::find(fields, name, &Data::key);
    return field == fields.end() ? kNothing : *field;
}

void Data::Append(Data item) {
    Expect(Kind::List);
    OwnItems().push_back(std::move(item));
}

Data& Data::Set(std::string_view name, Data value) {
    value.key = name;
    Data* field = FindField(name);
    return field ? *field = std::move(value) : OwnItems().emplace_back(std::move(value));
}

void Data::Remove(std::string_view name) {
    if (const Data* field = FindField(name)) items->erase(items->begin() + (field - items->data()));
}

void Data::Override(const Data& overrides) {
    if (!IsRecord() || !overrides.IsRecord()) {
        std::string ownKey = std::move(key);
        *this = overrides;
        key = std::move(ownKey);
        return;
    }
    origin = overrides.origin;
    ownsOrigin = overrides.ownsOrigin;
    if (!items) {
        items = overrides.items;  // Nothing to merge with: share them whole.
        return;
    }
    for (const Data& newer : overrides.Items()) {
        if (Data* older = FindField(newer.key)) {
            older->Override(newer);
        } else {
            OwnItems().push_back(newer);
        }
    }
}

void Data::Locate(std::string_view file) {
    auto top = std::make_shared<Origin>();
    top->file = std::make_shared<const std::string>(file);
    top->isRecord = IsRecord();
    origin = std::move(top);
    ownsOrigin = true;
    LocateItems();
}

void Data::Locate(const std::shared_ptr<const Origin>& holder, std::uint32_t slot) {
    this->slot = slot;
    ownsOrigin = IsList() || IsRecord();
    if (!ownsOrigin) {
        origin = holder;
        return;
    }
    auto own = std::make_shared<Origin>();
    own->parent = holder;
    own->step = holder->isRecord ? key : std::to_string(slot);
    own->isRecord = IsRecord();
    origin = std::move(own);
    LocateItems();
}

void Data::LocateItems() {
    if (!items) return;
    std::vector<Data>& own = OwnItems();
    own.shrink_to_fit();  // What is read from a file is rarely changed, and often kept for good.
    for (std::uint32_t i = 0; i < own.size(); ++i) own[i].Locate(origin, i);
}

std::string Data::Place() const {
    if (ownsOrigin) return origin->Path();
    return origin->Path() + '/' + (origin->isRecord ? key : std::to_string(slot));
}

void Data::Fail(std::string_view problem) const {
    if (!origin) throw DataError(std::string(problem));
    const std::string place = Place();
    throw DataError(fmt::format("{}: at {}: {}", origin->File(), place.empty() ? "/" : place, problem));
}

void Data::Expect(Kind expected) const {
    if (kind != expected) Fail(fmt::format("expected {}, found {}", Noun(expected), Noun(kind)));
}

const std::vector<Data>& Data::Items() const {
    static const std::vector<Data> kNone;
    return items ? *items : kNone;
}

std::vector<Data>& Data::OwnItems() {
    if (!items) {
        items = std::make_shared<std::vector<Data>>();
    } else if (items.use_count() > 1) {
        items = std::make_shared<std::vector<Data>>(*items);
    }
    return *items;
}

Data* Data::FindField(std::string_view name) {
    Expect(Kind::Record);
    // Found before any copy is made, so that looking for what is not there leaves the items shared.
    const std::vector<Data>& fields = Items();
    const auto place = std::ranges::find(fields, name, &Data::key) - fields.begin();
    return place == std::ssize(fields) ? nullptr : &OwnItems()[place];
}

}  // namespace engine
