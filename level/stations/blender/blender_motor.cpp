/*
 * Ramps two values of the jar, `mixing` for the blades and `isOn` for the liquid, and runs the
 * sounds and a repeating vibration beside them. Each ramp sets out from the value it finds, so a
 * start or stop in mid-course makes no jump. The motor's own `isOn` lets the closing sound play
 * only once for each start.
 */
#include "level/stations/blender/blender_motor.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/haptics/haptic_feedback.h"
#include "engine/scene/time.h"
#include "level/stations/blender/inside_blender.h"

namespace game {
namespace {

constexpr float kSpinSeconds = 0.5f;
constexpr float kSettleSeconds = 3;
constexpr float kHapticInterval = 0.15f;

}  // namespace

// Every routine belongs to the jar, which the motor's owner outlives.

void BlenderMotor::Start(InsideBlender& jar) {
    isOn = true;
    blenderMixingRoutine.Stop();
    // From a spin of 0.4, half of the time brings it to 0.7.
    blenderMixingRoutine =
        RoutineHelper::For(&jar).Lerp(kSpinSeconds, [&jar, spin = jar.mixing, sway = jar.isOn](float t) {
            jar.mixing = engine::Lerp(spin, 1, t);
            jar.isOn = engine::Lerp(sway, 1, t);
        });
    StartBlendHaptic(jar);
    StartSound(jar);
}

void BlenderMotor::Stop(InsideBlender& jar, const engine::Curve& settling) {
    blenderMixingRoutine.Stop();
    const RoutineStarter routines = RoutineHelper::For(&jar);
    // Ends just below zero, so that the jar's test for `mixing > 0` fails.
    routines.Lerp(kSpinSeconds,
                  [&jar, spin = jar.mixing](float t) { jar.mixing = engine::Lerp(spin, InsideBlender::kStopped, t); });
    // The liquid settles for longer; this is the one that a new start stops.
    blenderMixingRoutine = routines.Lerp(kSettleSeconds, settling,
                                         [&jar, sway = jar.isOn](float t) { jar.isOn = engine::Lerp(sway, 0, t); });
    StopBlendHaptic();
    if (std::exchange(isOn, false)) EndSound(jar);
}

void BlenderMotor::Halt(InsideBlender& jar) {
    // Still coming up to speed, the blades would otherwise spin on for good.
    blenderMixingRoutine.Stop();
    jar.mixing = InsideBlender::kStopped;
    StopBlendHaptic();
    if (std::exchange(isOn, false)) EndSound(jar);
}

void BlenderMotor::Silence() const {
    blendAudioLoopDelayRoutine.Stop();
    for (const SoundHandle& sound : {blendAudio, blendAudioStart, blendAudioEnd}) sound.StopSound();
}

void BlenderMotor::StartSound(InsideBlender& jar) {
    Silence();
    blendAudioStart = SoundManager::PlaySoundReturn(SoundNames::BlendStart);
    blendStartTime = engine::time::Now();
    // The same handle later holds a delayed run-down, so stopping it cancels whichever of the two
    // is still waiting.
    blendAudioLoopDelayRoutine = RoutineHelper::For(&jar).DelayedCall(
        blendAudioStartLength, [this] { blendAudio = SoundManager::PlayLooping(SoundNames::Blending); });
}

void BlenderMotor::EndSound(InsideBlender& jar) {
    blendAudioLoopDelayRoutine.Stop();
    blendAudio.StopSound();
    const auto runDown = [this] { blendAudioEnd = SoundManager::PlaySoundReturn(SoundNames::BlendEnd); };
    // Stopped 0.1 s after the start, the run-down waits the remaining 0.209 s; after 0.309 s it
    // plays at once.
    const auto restOfStart = static_cast<float>(blendStartTime + blendAudioStartLength - engine::time::Now());
    if (restOfStart <= 0) return runDown();
    blendAudioLoopDelayRoutine = RoutineHelper::For(&jar).DelayedCall(restOfStart, runDown);
}

void BlenderMotor::StartBlendHaptic(InsideBlender& jar) {
    HapticFeedback::Generate(UIFeedbackType::ImpactHeavy);
    // Each pulse books the next one and replaces the handle, so the chain goes on until the
    // pending call is stopped.
    blenderHapticRoutine =
        RoutineHelper::For(&jar).DelayedCall(kHapticInterval, [this, &jar] { StartBlendHaptic(jar); });
}

}  // namespace game
