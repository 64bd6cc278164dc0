/*
 * Converts between JSON text and Data through a JSON document that keeps fields in their order.
 * Parse builds the whole tree before locating it, since each value's origin links to its holder's.
 * Syntax errors leave as a DataError that names the file.
 */
#include "engine/data/data.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/faults.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepest = 100;  ///< A garbled file must not overflow the stack.
constexpr double kLargestExactInteger = 9e15;

Data FromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Integers become doubles as well, which are exact up to 2^53.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_null()) return {};
    Data data = json.is_array() ? Data::List() : Data::Record();
    for (auto item = json.begin(); item != json.end(); ++item) {
        if (json.is_array()) {
            data.Append(FromJson(*item));
        } else {
            data.Set(item.key(), FromJson(*item));
        }
    }
    return data;
}

Json AsJson(const Data& data) {
    if (data.IsFlag()) return data.AsFlag();
    if (data.IsText()) return data.AsText();
    if (data.IsNumber()) {
        const double number = data.AsDouble();
        // 2.0 is written as 2, while 2.5 stays a double. The bound keeps the cast within 64 bits;
        // infinity fails it, and NaN fails the equality.
        const bool isWhole = number == std::floor(number) && std::abs(number) < kLargestExactInteger;
        return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    // Starts as null and stays so for data that is neither a list nor a record.
    Json json;
    if (data.IsList()) {
        json = Json::array();
        for (const Data& item : data.AsList()) json.push_back(AsJson(item));
    } else if (data.IsRecord()) {
        json = Json::object();
        for (const Data& field : data.AsRecord()) json[field.Key()] = AsJson(field);
    }
    return json;
}

}  // namespace

Data Data::Parse(std::string_view json, std::string_view file) {
    // Called during parsing, so deep nesting is refused before the recursive FromJson begins.
    // Returning true keeps the parsed value.
    const auto limitDepth = [file](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest) throw DataError(fmt::format("{}: nested too deeply", file));
        return true;
    };
    try {
        Data data = FromJson(Json::parse(json, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
        data.Locate(file);
        return data;
    } catch (const Json::exception& error) {
        // Cutting after the first space drops the bracketed identifier. Without a space, `find`
        // gives npos, adding 1 wraps to 0, and the message stays whole.
        const std::string_view message = error.what();  // "[its identifier] what went wrong"
        throw DataError(fmt::format("{}: {}", file, message.substr(message.find(' ') + 1)));
    }
}

std::string Data::ToJson() const {
    // An indent of -1 keeps it on one line, and `replace` puts U+FFFD for invalid UTF-8, where the
    // default would throw.
    return AsJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
