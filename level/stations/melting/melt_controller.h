#pragma once

#include "core/framework/custom_behaviour.h"
#include "core/game/audio/sound_handle.h"
#include "engine/base/event.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Ingredient;
class SpoonLiquid;

/// The melting station. The player lowers a spoon with the ingredient in it onto a flame and, once the spoon is full
/// and the flame has gone, further down to pour it into the bowl.
class MeltController : public CustomBehaviour {
public:
    static void Describe(engine::Schema<MeltController>& schema);

    void OnValueChanged() override;
    void StartMelt(Ingredient& ingredient);

    /// 0..2: how full the spoon is, and in a gamified level how long the player has gone on after that.
    float Fill() const;

    // A pour that needs no player.
    void Pour();
    void EndPour();

    engine::Ref<engine::Object> meltingObjPivot;  ///< The spoon.
    engine::Ref<SpoonLiquid> spoonLiquid;
    bool isMelting = false;  ///< The spoon is the player's, from its arrival until it is empty.
    bool isFlameOut = false;
    bool isPouring = false;

private:
    // melt_controller.cpp
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    engine::Transform& Spoon() const;
    void TakeColorOf(const Ingredient& ingredient) const;
    void SeatIngredient();
    void FollowFinger();
    void MoveSpoon() const;

    bool IsOverFlame() const;
    bool MayMelt() const;
    void Melt();
    void Rest();
    void StopMeltingLoop();
    void StartMeltHaptic();
    void StopMeltHaptic() const { meltHapticRoutine.Stop(); }
    void MoveFlameOut(engine::Action onMovedFlameOut);

    // melt_controller_pouring.cpp
    /// How far the spoon is from the height at which it pours fastest.
    float TiltAmount() const;
    void DynamicPouring(float tiltAmount);
    void Tilt(const engine::Quat& rotation) const;
    void StartPourSound();
    void StopPourSound();
    /// The pour sound plays only while the spoon is at the height at which it pours.
    void GuardPourSound();
    void FinishPour();
    void PutSpoonAway();

    engine::Ref<engine::Object> flameObjPivot;
    engine::Ref<engine::Object> meltPosition;    ///< Where the flame goes, and what all heights are measured from.
    engine::Ref<engine::Object> minimumDragPos;  ///< On the flame; the spoon stops just above it.
    engine::Ref<engine::ParticleSystem> pourVfx;

    engine::Ref<Ingredient> ingredientToMelt;
    bool isDragging = false;
    engine::Vec3 dragOffset;
    engine::Vec3 moveToPos;
    float overshootLevel = 0;
    float pouringProgress = 0;
    SoundHandle meltAudio;
    SoundHandle slimeSound;
    bool audioIsPlaying = false;  ///< The melting loop.
    bool soundStopped = true;     ///< The pour loop.
    engine::RoutineHandle meltHapticRoutine;

    // Nothing reads these.
    engine::Ref<engine::Object> ingredientStartPos;
    engine::Action onMovedFlameOut;
    engine::Vec3 savePos;
};

}  // namespace game
