#pragma once

#include "engine/gui/control.h"
#include "engine/scene/bound_event.h"

namespace engine {

/// A switch that each click flips.
class Toggle final : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);

    BoundEvent<bool> onValueChanged;

private:
    void OnEnabled() override { ShowState(); }
    void Activate() override { SetOn(!isOn); }
    void ShowState();

    bool isOn = false;
    Ref<Object> shownWhenOn;
    Ref<Object> shownWhenOff;
};

}  // namespace engine
