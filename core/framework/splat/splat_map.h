#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Shader;
}  // namespace engine

namespace game {

/// A prototype: the finger leaves a red trail in the "_Splat" of this object's material, as in snow.
class SplatMap : public engine::Component {
public:
    static void Describe(engine::Schema<SplatMap>& schema);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<engine::Shader> _drawShader;
    std::shared_ptr<engine::Material> drawMaterial;
    std::shared_ptr<engine::Material> _snowMaterial;
    std::shared_ptr<engine::RenderTexture> splatMap;  ///< Of floats, so that faint stamps still add up.
};

}  // namespace game
