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

// By way of its shortest decimal form, so that 0.1f is written as 0.1.
Data::Data(float number) : kind(Kind::Number) {
    const std::string digits = fmt::format("{}", number);
    std::from_chars(digits.data(), digits.data() + digits.size(), this->number);
}

Data Data::List(std::vector<Data> items) {
    Data list;
    list.kind = Kind::List;
    list.items = std::move(items);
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
    return items;
}

const std::vector<Data>& Data::AsRecord() const {
    Expect(Kind::Record);
    return items;
}

const Data& Data::operator[](std::string_view name) const {
    static const Data kNothing;
    const auto field = std::ranges::find(AsRecord(), name, &Data::key);
    return field == items.end() ? kNothing : *field;
}

void Data::Append(Data item) {
    Expect(Kind::List);
    items.push_back(std::move(item));
}

Data& Data::Set(std::string_view name, Data value) {
    value.key = name;
    Data* field = FindField(name);
    return field ? *field = std::move(value) : items.emplace_back(std::move(value));
}

void Data::Remove(std::string_view name) {
    if (const Data* field = FindField(name)) items.erase(items.begin() + (field - items.data()));
}

void Data::Override(const Data& overrides) {
    if (!IsRecord() || !overrides.IsRecord()) {
        std::string ownKey = std::move(key);
        *this = overrides;
        key = std::move(ownKey);
        return;
    }
    file = overrides.file;
    place = overrides.place;
    for (const Data& newer : overrides.items) {
        if (Data* older = FindField(newer.key)) {
            older->Override(newer);
        } else {
            items.push_back(newer);
        }
    }
}

void Data::Locate(std::string_view file) {
    Locate(std::make_shared<const std::string>(file), "");
}

void Data::Locate(const std::shared_ptr<const std::string>& file, const std::string& place) {
    this->file = file;
    this->place = place;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].Locate(file, place + '/' + (IsRecord() ? items[i].key : std::to_string(i)));
    }
}

void Data::Fail(std::string_view problem) const {
    if (!file) throw DataError(std::string(problem));
    throw DataError(fmt::format("{}: at {}: {}", *file, place.empty() ? "/" : place, problem));
}

void Data::Expect(Kind expected) const {
    if (kind != expected) Fail(fmt::format("expected {}, found {}", Noun(expected), Noun(kind)));
}

Data* Data::FindField(std::string_view name) {
    Expect(Kind::Record);
    const auto field = std::ranges::find(items, name, &Data::key);
    return field == items.end() ? nullptr : &*field;
}

}  // namespace engine
