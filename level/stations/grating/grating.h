#pragma once

#include <memory>

#include "core/game/audio/sound_handle.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class GratingController;

/// On an ingredient that is grated: follows the finger over the grater, and wears down by the distance rubbed.
class Grating : public engine::Component {
public:
    static void Describe(engine::Schema<Grating>& schema);

    void SetParticlesColor() const;
    void GratingComplete();
    /// Whether the finger is on something of the layer "Cut", and where.
    static bool GratingRay(engine::Vec3& hit);

    /// 0..2: the progress, and in a gamified level how far the player has gone on after it.
    float Fill() const;

    std::shared_ptr<engine::Material> gratMat;  ///< Its "_Level" shows the wear.
    engine::Ref<engine::ParticleSystem> gratPs;
    float levelStop = 0.8f;  ///< The value of `holder` at which it is done.
    float grateSpeed = 0;
    bool startGrating = false;
    engine::Event<> ongratingComplete;

    float holder = 0;    ///< How much has been grated.
    float progress = 0;  ///< The same, as 0..1.

    float gratLevel = 0;  ///< Nothing reads it.

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { grateAudio.StopSound(); }

    void Press();
    void Release();
    void Rub();
    /// The share of the wanted move that the grater's edges let through.
    float FollowFinger() const;
    void Show();
    void FinishIfDone();

    engine::Ref<GratingController> grater;
    bool isGrating = false;
    bool isComplete = false;
    bool notBlinking = false;
    engine::Vec2 inputOffset;  ///< From the finger to the ingredient, in pixels.
    float overshootGrating = 0;
    float velocityMove = 0;

    SoundHandle grateAudio;
    float hapticSpacing = 0.15f;
    float hapticProgress = 0;
    double lastHapticTime = 0;

    // Nothing reads these.
    float lastFrameMoveAmount = 0;
    bool audioIsPlaying = false;
};

}  // namespace game
