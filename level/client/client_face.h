#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace game {

/// Gives animations one value for each thing a client's face can do, and keeps the head's blend shapes, the lashes and
/// the painted eyes and mouth in step with it, whichever material the head has been given.
class ClientFace final : public engine::Component {
public:
    static void Describe(engine::Schema<ClientFace>& schema);

    /// Gives the head a copy of `material`, also before she has first been shown.
    const std::shared_ptr<engine::Material>& Wear(std::shared_ptr<engine::Material> material);

private:
    void OnCreated() override { RememberOwnLook(); }
    void RememberOwnLook();
    void OnLateFrame() override;

    engine::Ref<engine::SkinnedMeshRenderer> head;
    engine::Ref<engine::SkinnedMeshRenderer> leftLashes;
    engine::Ref<engine::SkinnedMeshRenderer> rightLashes;

    // At 0 all three, she smiles.
    float pout = 0;
    float delight = 0;
    float dismay = 0;
    engine::Vec2 eyesClosed;  ///< The eye on the player's left, and the one on the right.
    engine::Vec2 gaze;        ///< In iris radii, to the right and up.

    // Her own, from the material that her model came with.
    std::shared_ptr<engine::Texture> iris;
    engine::Color browColor;
};

}  // namespace game
