#pragma once

#include "core/game/audio/sound_handle.h"
#include "engine/math/curve.h"
#include "engine/scene/routine.h"

namespace game {

class InsideBlender;

/// Spins a blender's blades up and down, with the sound and the vibration that go with it.
class BlenderMotor {
public:
    bool IsOn() const { return isOn; }

    void Start(InsideBlender& jar);
    /// The blades run down; the liquid takes longer to settle, along `settling`.
    void Stop(InsideBlender& jar, const engine::Curve& settling);
    /// The blades stand still at once; the liquid goes on as it was.
    void Halt(InsideBlender& jar);
    void Silence() const;

private:
    void StartSound(InsideBlender& jar);
    void EndSound(InsideBlender& jar);
    void StartBlendHaptic(InsideBlender& jar);
    void StopBlendHaptic() const { blenderHapticRoutine.Stop(); }

    bool isOn = false;
    float blendAudioStartLength = 0.309f;  ///< Of the starting sound.
    double blendStartTime = 0;
    SoundHandle blendAudio;
    SoundHandle blendAudioStart;
    SoundHandle blendAudioEnd;
    engine::RoutineHandle blendAudioLoopDelayRoutine;  ///< Plays whatever follows the starting sound.
    engine::RoutineHandle blenderMixingRoutine;
    engine::RoutineHandle blenderHapticRoutine;
};

}  // namespace game
