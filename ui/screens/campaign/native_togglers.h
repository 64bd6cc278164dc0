#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace game {

class NativeController;

/// Switches the native campaign for whoever shows it, and asks for it whenever its own object is shown.
class NativeEventToggler : public engine::Component {
public:
    static void Describe(engine::Schema<NativeEventToggler>& schema);

    /// True to show the campaign, false to hide it.
    static engine::Event<bool>& OnToggleNative();
    static void Toggle(bool status);

    void ToggleOn() { Toggle(true); }
    void ToggleOff() { Toggle(false); }

private:
    void OnEnabled() override;

    // Nothing reads these.
    engine::Ref<NativeController> nativeController;
    float NativeTimer = 0;
};

/// For a screen that covers the campaign's view: hides the campaign for as long as it is shown.
class NativeToggler : public engine::Component {
public:
    void Toggle(bool status) const;

private:
    void OnCreated() override;
    void OnEnabled() override { Toggle(false); }
    void OnDisabled() override { Toggle(true); }

    engine::Ref<NativeController> nativeController;
};

}  // namespace game
