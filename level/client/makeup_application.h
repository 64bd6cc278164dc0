#pragma once

#include <memory>

#include "core/framework/splat/splat_mapper.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace game {

class ApplyMakeup;

/// The root of a client: all that a level needs to put a product on her.
class MakeupApplication : public engine::Component {
public:
    static void Describe(engine::Schema<MakeupApplication>& schema);

    engine::Ref<engine::Renderer> faceRenderer() const;
    engine::Ref<ApplyMakeup> Brush() const { return brush; }
    /// Hers alone, whichever material she has been given.
    engine::Material& FaceMaterial() const;

    void SetBonusLevel(const engine::Color& afterColor, bool useGlitter) const;
    /// She puts on the level's kind of makeup, once.
    void PoseForCamera();
    void ResetAnim() const;

    engine::Ref<engine::Object> containerPosition;
    engine::Ref<engine::Object> toolPosition;
    engine::Ref<engine::Animator> influencerAnimator;
    std::shared_ptr<engine::Material> applyMakeupAutoMat;    ///< For when she puts the product on herself.
    std::shared_ptr<engine::Material> applyMakeupManualMat;  ///< For the player's brush.

private:
    void OnCreated() override;
    void OnStart() override;

    mutable engine::Ref<engine::Renderer> _faceRenderer;
    engine::Ref<ApplyMakeup> brush;
    SplatMapper splatMapper;
    bool applyAnimationIsPlaying = false;
};

// These mark a client's colliders.
class FaceCollider : public engine::Component {};
class LipCollider : public engine::Component {};

}  // namespace game
