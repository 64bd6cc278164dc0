/*
 * Holds an on/off state, shows one of two optional objects to match it and reports changes.
 */
#include "engine/gui/toggle.h"

#include "engine/assets/describe.h"

namespace engine {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Control>();
    schema.Field("isOn", &Toggle::isOn);
    schema.Field("shownWhenOn", &Toggle::shownWhenOn);
    schema.Field("shownWhenOff", &Toggle::shownWhenOff);
    schema.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
    // Stored before the event is raised, so handlers read the new state from `IsOn`.
    if (std::exchange(isOn, on) == on) return;
    ShowState();
    onValueChanged.Raise(on);
}

void Toggle::ShowState() {
    if (shownWhenOn) shownWhenOn->SetActive(isOn);
    if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

}  // namespace engine
