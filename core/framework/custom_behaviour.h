#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// A component that works things out from its authored fields.
class CustomBehaviour : public engine::Component {
public:
    virtual void OnValueChanged() = 0;

    /// Only live objects take part in play.
    bool IsTemplate() const { return false; }
};

/// An authored piece of a level, whose object carries the name it is saved under.
class CustomSaveLoadBehaviour : public CustomBehaviour {
public:
    static void Describe(engine::Schema<CustomSaveLoadBehaviour>& schema);

    void OnValueChanged() override { ValidateSaveName(); }
    virtual void ValidateSaveName();

    std::string groupName;

protected:
    std::string saveName;
};

}  // namespace game
