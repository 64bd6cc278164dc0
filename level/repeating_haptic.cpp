/*
 * Runs an endless routine on its owner that gives four pulses a second, and keeps the handle to
 * avoid starting a second.
 */
#include "level/repeating_haptic.h"

#include "core/game/haptics/haptic_feedback.h"

namespace game {
namespace {

constexpr float kPulseInterval = 0.25f;

engine::Routine Pulse() {
    for (;;) {
        HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
        co_await engine::Seconds(kPulseInterval);
    }
}

}  // namespace

void RepeatingHaptic::Start(engine::Component& owner) {
    if (!routine) routine = owner.StartRoutine(Pulse());
}

}  // namespace game
