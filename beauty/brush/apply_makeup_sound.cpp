// The loop that plays while the tool strokes.

#include "beauty/brush/apply_makeup.h"

#include "beauty/brush/brush_settings.h"
#include "core/game/audio/audio_source_ctrl.h"
#include "core/game/audio/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace game {
namespace {

// How long the loop outlives the last PlaySmearSound call when nobody forces it to stop.
constexpr float kSmearLinger = 0.5f;  ///< Seconds after the last stamp.

}  // namespace

// Called for each stamp: the first call starts the loop, and later ones only renew the linger.
void ApplyMakeup::PlaySmearSound() {
    // Refilled before the early return, so a call made while the loop already plays still
    // postpones its end.
    smearBuffer = kSmearLinger;
    const std::optional<BrushSettings> settings = BrushSettings::Of(brushType);
    if (smearingLoop || !settings) return;

    smearingLoop =
        SoundManager::PlayLooping(settings->isPowder ? SoundNames::EndLevelBlush : SoundNames::EndLevelLipstick);
    // Only a powder goes on to have its pitch varied; the other tools keep the loop as it started.
    if (!smearingLoop || !settings->isPowder) return;
    smearPitchRoutine.Stop();
    // Waiting one clip length between changes gives each pass of the clip roughly one pitch.
    smearPitchRoutine = StartRoutine(ChangeSmearPitch(smearingLoop.Source()->audioSource().Clip()->Length()));
}

void ApplyMakeup::StopSmearSound(bool force) {
    // An unforced call spends one physics step of the linger and leaves the sound on.
    if (!force && smearBuffer > 0) {
        smearBuffer -= engine::time::kPhysicsStepTime;
        return;
    }
    // Exchanging with empty values clears the members, so the next PlaySmearSound can start a new
    // loop.
    std::exchange(smearPitchRoutine, {}).Stop();
    std::exchange(smearingLoop, {}).StopSound();
}

engine::Routine ApplyMakeup::ChangeSmearPitch(float delay) {
    while (smearingLoop) {
        co_await engine::Seconds(delay);
        smearingLoop.SetPitch(engine::random::Range(0.0f, 1.0f));
    }
}

}  // namespace game
