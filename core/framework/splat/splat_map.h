#pragma once

#include "core/framework/splat/splat_mapper.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

/// A prototype: the finger leaves a red trail in the "_Splat" of this object's material, as in snow.
class SplatMap : public engine::Component {
public:
    static void Describe(engine::Schema<SplatMap>& schema);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Camera> camera;
    std::shared_ptr<engine::Shader> drawShader;
    SplatMapper painter;
};

}  // namespace game
