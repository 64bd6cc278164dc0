#pragma once

#include "core/game/audio/sound_handle.h"
#include "engine/scene/component.h"
#include "level/repeating_haptic.h"

namespace game {

/// The spoon that follows the finger round the bowl. It only shows the stirring; the level measures it.
class FreeStir : public engine::Component {
public:
    static void Describe(engine::Schema<FreeStir>& schema);

    /// The free spoon takes the place of the bowl's animated one.
    void Init() const { ShowSpoon(true); }
    void RemoveSpoon() const { ShowSpoon(false); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override { a.StopSound(); }

    void ShowSpoon(bool isShown) const;
    void StartedStirring() { canStir = true; }
    void StopStirring();
    void FollowFinger(float movedPixels);
    void LetGo();
    bool audioIsPlaying() const { return static_cast<bool>(a); }
    void StartStirHaptic() { stirHapticRoutine.Start(*this); }
    void StopStirHaptic() const { stirHapticRoutine.Stop(); }

    engine::Ref<engine::Object> oldStirTool;
    engine::Ref<engine::Object> spoon;
    engine::Ref<engine::Object> spoonRotationOffset;

    bool canStir = false;
    bool isPressing = false;
    engine::Vec2 lastInput;  ///< The pointer, a frame ago.
    engine::Vec3 lRot;       ///< The tilt, in degrees.
    SoundHandle a;           ///< The stirring loop.
    RepeatingHaptic stirHapticRoutine;
};

}  // namespace game
