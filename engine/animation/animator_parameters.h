#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/data.h"

namespace engine {

/// The named values by which code steers a controller. Flags and triggers are 0 or 1.
class AnimatorParameters {
public:
    struct Condition {
        enum class Test { Less, AtMost, Equal, Unequal, AtLeast, Greater };

        int parameter = 0;
        Test test = Test::Unequal;
        float value = 0;
    };

    void Read(const Data& record);
    /// "Pose", "!Locked" or "Delay < 0".
    Condition ReadCondition(const Data& text) const;
    /// Throws unless there is one.
    int IndexOf(std::string_view name, const Data& source) const;
    std::optional<int> Find(std::string_view name) const;

    float Value(int index) const { return parameters[index].value; }
    void SetValue(int index, float value) { parameters[index].value = value; }
    bool IsTrigger(int index) const { return parameters[index].isTrigger; }
    bool Holds(const Condition& condition) const;

private:
    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };

    std::vector<Parameter> parameters;
};

}  // namespace engine
