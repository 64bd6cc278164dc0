/*
 * Moves and tilts the spoon with the pointer while a press lasts, and runs the haptic and the
 * stirring sound beside it. The level's mixing events open and close the time in which this may
 * happen. OnFrame decides between FollowFinger and LetGo, and each frame that does not follow the
 * finger ends in LetGo.
 */
#include "level/bowl/free_stir.h"

#include "core/framework/input_manager.h"
#include "core/game/audio/sound_manager.h"
#include "level/level.h"
#include "level/table_pointer.h"

namespace game {
namespace {

// For a drag right across the screen, sideways and upwards.
const engine::Vec2 kTravel{8, 16};
// The sideways part turns the spoon about z, the upward part about x.
const engine::Vec2 kTilt{-64, 128};

constexpr float kReach = 2;
constexpr float kSteepestTilt = 15;
constexpr float kStillPixels = 1;

}  // namespace

void FreeStir::Describe(engine::Schema<FreeStir>& schema) {
    schema.Field("oldStirTool", &FreeStir::oldStirTool);
    schema.Field("spoon", &FreeStir::spoon);
    schema.Field("spoonRotationOffset", &FreeStir::spoonRotationOffset);
}

void FreeStir::OnStart() {
    spoon->SetActive(false);
    Level::OnStartedMixing().Subscribe(this, &FreeStir::StartedStirring);
    Level::OnMixingComplete().Subscribe(this, &FreeStir::StopStirring);
}

void FreeStir::ShowSpoon(bool isShown) const {
    oldStirTool->SetActive(!isShown);
    spoon->SetActive(isShown);
}

void FreeStir::StopStirring() {
    canStir = false;
    LetGo();
}

void FreeStir::OnFrame() {
    // Nor while the bowl is away, or after the mix is done: a stir would be heard where none is seen.
    if (!canStir || Level::mixingCompleted() || Level::IsGamePaused()) return LetGo();

    const engine::Vec2 pointer = engine::input::PointerPosition();
    // The press has to begin on the table. LetGo forgets it, so after a pause the finger must go
    // down again.
    if (PointerWentDownOnTable()) isPressing = true;
    if (isPressing && engine::input::PointerIsHeld()) {
        FollowFinger(engine::Distance(pointer, lastInput));
    } else {
        LetGo();
    }
    lastInput = pointer;
}

void FreeStir::FollowFinger(float movedPixels) {
    if (movedPixels > kStillPixels) {
        StartStirHaptic();
    } else {
        StopStirHaptic();
    }
    // Started only when no loop is held, as this runs in each frame of the press. Unlike the
    // haptic, the sound goes on while the finger rests.
    if (!audioIsPlaying()) a = SoundManager::PlayLooping(SoundNames::Stirring);

    const engine::Vec2 drag = InputManager::GetDeltaViewPortInput();
    engine::Vec3 position = spoon->transform().LocalPosition();
    // From 1.5, a drag of 0.1 leads to 1.5 + 0.8 = 2.3, which is held at 2.
    position.x = engine::Clamp(position.x + kTravel.x * drag.x, -kReach, kReach);
    position.z = engine::Clamp(position.z + kTravel.y * drag.y, -kReach, kReach);
    spoon->transform().SetLocalPosition(position);

    // The angles are kept in a field rather than read back from the rotation, so that the limits
    // apply to plain signed degrees. From -10, a drag of 0.1 gives -16.4, held at -15.
    lRot.z = engine::Clamp(lRot.z + kTilt.x * drag.x, -kSteepestTilt, kSteepestTilt);
    lRot.x = engine::Clamp(lRot.x + kTilt.y * drag.y, -kSteepestTilt, kSteepestTilt);
    spoonRotationOffset->transform().SetLocalRotation(engine::FromEuler(lRot));
}

// Also runs in each idle frame, so it must bear repetition. The spoon stays where it was left.
void FreeStir::LetGo() {
    isPressing = false;
    StopStirHaptic();
    a.StopSound();
}

}  // namespace game
