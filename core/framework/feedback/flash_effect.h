#pragma once

#include <memory>

#include "core/framework/feedback/timed_effect.h"
#include "engine/math/color.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

/// Draws its object a second time, with a material whose "_Fade" follows a curve.
class FlashEffect : public TimedEffect {
public:
    /// False for what has no surface to light up, such as the shadow under a thing.
    static bool CanFlash(const engine::Renderer& renderer);

    /// A flash that is still running starts again, and keeps its material.
    void StartFlashEffect(const engine::Curve& flashAnimation, const engine::Material& flashMaterial,
                          engine::Color flashColor, float duration, bool applyToChildren);

private:
    void OnPlayed() override { RemoveFlashMaterial(); }
    void OnDisabled() override { RemoveFlashMaterial(); }

    void AddFlashMaterial(const engine::Material& flashMaterial);
    void RemoveFlashMaterial();

    engine::Ref<engine::Renderer> renderer;
    std::shared_ptr<engine::Material> tempFlashMat;
    bool flashMatAdded = false;
};

}  // namespace game
