/*
 * Reads named starting values into numbered slots and turns condition text into tests on those
 * numbers. A Condition holds an index, not a name, so Holds compares floats without a search.
 * ReadCondition looks its name up among the parameters already there, so Read has to come first.
 */
#include "engine/animation/animator_parameters.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace engine {
namespace {

/// In the order of Condition::Test.
constexpr std::array<std::string_view, 6> kTestSigns{"<", "<=", "==", "!=", ">=", ">"};

}  // namespace

void AnimatorParameters::Read(const Data& record) {
    for (const Data& field : record.AsRecord()) {
        Parameter& parameter = parameters.emplace_back(field.Key());
        parameter.isTrigger = field.IsText() && field.AsText() == "trigger";
        // A trigger keeps the default 0 and so begins unset.
        if (!parameter.isTrigger) parameter.value = field.IsFlag() ? field.AsFlag() : field.AsFloat();
    }
}

AnimatorParameters::Condition AnimatorParameters::ReadCondition(const Data& text) const {
    std::istringstream words(text.AsText());
    std::string name;
    std::string sign;
    // Words are split at white space, so 'Delay<0' is one long name without a sign.
    words >> name >> sign;
    if (sign.empty()) {
        // '!Locked' tests Locked == 0. A bare name keeps the default test, Unequal to 0, and so
        // holds for negative numbers too.
        if (name.starts_with('!')) return {IndexOf(name.substr(1), text), Condition::Test::Equal};
        return {IndexOf(name, text)};
    }
    const auto* test = std::ranges::find(kTestSigns, sign);
    float value = 0;
    if (test == kTestSigns.end() || !(words >> value)) text.Fail("a comparison is written like 'Delay < 0'");
    // The place of the sign is the value of the enum: '>=' is at 4, which is AtLeast. The two
    // lists must keep the same order.
    return {IndexOf(name, text), static_cast<Condition::Test>(test - kTestSigns.begin()), value};
}

int AnimatorParameters::IndexOf(std::string_view name, const Data& source) const {
    const std::optional<int> index = Find(name);
    if (!index) source.Fail("there is no parameter '" + std::string(name) + "'");
    return *index;
}

std::optional<int> AnimatorParameters::Find(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    // Of two parameters with the same name, the first is found.
    if (found == parameters.end()) return std::nullopt;
    return found - parameters.begin();
}

bool AnimatorParameters::Holds(const Condition& condition) const {
    const float value = Value(condition.parameter);
    switch (condition.test) {
        case Condition::Test::Less: return value < condition.value;
        case Condition::Test::AtMost: return value <= condition.value;
        case Condition::Test::Equal: return value == condition.value;
        case Condition::Test::Unequal: return value != condition.value;
        case Condition::Test::AtLeast: return value >= condition.value;
        case Condition::Test::Greater: return value > condition.value;
    }
    return false;
}

}  // namespace engine
