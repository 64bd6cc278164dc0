#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Material;
class ParticleSystem;
class Texture;
}  // namespace engine

namespace game {

class ClientFace;

/// What a client needs for a peel-mask level.
class PeelMaskClient : public engine::Component {
public:
    static void Describe(engine::Schema<PeelMaskClient>& schema);

    void ShowPimples(bool show);
    /// For her animations.
    void BeSick();

    std::shared_ptr<engine::Material> pimpleMaterial;  ///< For her face; "_ApplyMakeup" is 1 while they show.
    std::shared_ptr<engine::Texture> endScreenshot;
    std::shared_ptr<engine::Texture> endScreenshotRevenge;
    engine::Ref<engine::Object> headBone;

private:
    void OnFieldsChanged() override;

    engine::Ref<ClientFace> face;
    engine::Ref<engine::ParticleSystem> sickParticles;  ///< Optional.
    float nausea = 0;                                   ///< How green she is, 0..1. For her animations.
    bool wearsPimpleMaterial = false;
};

}  // namespace game
