/*
 * Passes the events of an animation on to HapticFeedback, which has the final say on whether the
 * phone vibrates. The three plain operations differ only in strength, while Notification adds
 * conditions of its own.
 */
#include "core/game/haptics/haptic_animation_event.h"

#include "core/game/haptics/haptic_feedback.h"
#include "engine/assets/describe.h"
#include "engine/scene/time.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"

namespace game {

void HapticAnimationEvent::Describe(engine::Schema<HapticAnimationEvent>& schema) {
    schema.Operation("HeavyHaptic", &HapticAnimationEvent::HeavyHaptic);
    schema.Operation("MediumHaptic", &HapticAnimationEvent::MediumHaptic);
    schema.Operation("LightHaptic", &HapticAnimationEvent::LightHaptic);
    schema.Operation("Notification", &HapticAnimationEvent::Notification);
}

void HapticAnimationEvent::HeavyHaptic() {
    HapticFeedback::Generate(UIFeedbackType::ImpactHeavy);
}

void HapticAnimationEvent::MediumHaptic() {
    HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
}

void HapticAnimationEvent::LightHaptic() {
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

void HapticAnimationEvent::Notification() {
    // Time must be running, no popup open and no advertisement up, the last as reported through
    // SetInterstate.
    if (engine::time::Scale() > 0 && !CanvasController::Instance()->IsPopUpOpen() && !isInterOpen) MediumHaptic();
}

void HapticAnimationEvent::OnEnabled() {
    // The subscription lasts only while the component is enabled; OnDisabled ends it, so no call
    // reaches a disabled component.
    sdk::Ads().onPauseGame.Subscribe(this, &HapticAnimationEvent::SetInterstate);
}

void HapticAnimationEvent::OnDisabled() {
    sdk::Ads().onPauseGame.Unsubscribe(this);
}

}  // namespace game
