/*
 * Passes show and hide requests for the native campaign along two separate paths.
 * NativeEventToggler raises a shared event and knows nothing of who listens, while NativeToggler
 * looks the controller up on creation and calls it directly. Both carry the same bool, where true
 * shows.
 */
#include "ui/screens/campaign/native_togglers.h"

#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/scene/scene.h"
#include "sdk/sdk.h"
#include "ui/screens/campaign/native_controller.h"

namespace game {
namespace {

struct ToggleRequests {
    engine::Event<bool> event;
};

}  // namespace

void NativeEventToggler::Describe(engine::Schema<NativeEventToggler>& schema) {
    schema.Operation("ToggleOn", &NativeEventToggler::ToggleOn);
    schema.Operation("ToggleOff", &NativeEventToggler::ToggleOff);
}

engine::Event<bool>& NativeEventToggler::OnToggleNative() {
    return engine::Service<ToggleRequests>().event;
}

void NativeEventToggler::Toggle(bool status) {
    const char* value = status ? "True" : "False";
    engine::log::Info("#### NativeCampaing:: NativeEventToggler:: Toggle: start {}", value);
    OnToggleNative().Raise(status);
    engine::log::Info("#### NativeCampaing:: NativeEventToggler:: Toggle: end {}", value);
}

void NativeEventToggler::OnEnabled() {
    engine::log::Info("#### NativeCampaing:: NativeEventToggler:: abTest: {}", sdk::Remote().GetInt("abTest", 0));
    ToggleOn();
}

void NativeToggler::OnCreated() {
    // Inactive objects are searched too, since the campaign's view starts hidden.
    nativeController = engine::FindComponent<NativeController>(engine::Search::IncludeInactive);
}

void NativeToggler::Toggle(bool status) const {
    // Without a controller the request is logged and dropped, so a screen in a scene that has none
    // can still open and close.
    if (!nativeController) return engine::log::Info("NativeToggler::Native Controller not found!!!");
    nativeController->ToggleNative(status);
}

}  // namespace game
