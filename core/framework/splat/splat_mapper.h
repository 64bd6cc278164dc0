#pragma once

#include <memory>

#include "engine/math/color.h"

namespace engine {
template <class T>
class Schema;
class Material;
class RenderTexture;
class Shader;
class Texture;
}  // namespace engine

namespace game {

/// Paints brush stamps into a texture. What each channel means is up to its owner.
class SplatMapper {
public:
    static void Describe(engine::Schema<SplatMapper>& schema);

    /// Starts a blank map, which becomes the "_Splat" of `mat`. `inTex` is the brush. Either may be null.
    std::shared_ptr<engine::RenderTexture> Init(const std::shared_ptr<engine::Material>& mat,
                                                const std::shared_ptr<engine::Texture>& inTex);
    std::shared_ptr<engine::RenderTexture> Init(engine::IVec2 size, const std::shared_ptr<engine::Material>& mat,
                                                const std::shared_ptr<engine::Texture>& inTex);

    /// Its alpha is the stamp's shape.
    void NewBrush(const std::shared_ptr<engine::Texture>& inTex);
    /// One stamp, turned at random. `size` divides: a stamp is 1 / `size` of the map across.
    void SplatAtCoordinate(engine::Vec2 uvPosition, engine::Color color, float size);
    /// Lets go of the textures, until the next Init.
    void Dispose();

    engine::IVec2 splatMapSize{512, 512};        ///< Pixels; the owner's data may give another.
    std::shared_ptr<engine::Shader> drawShader;  ///< "Unlit/SplatMap" unless set before Init.
    std::shared_ptr<engine::Material> drawMaterial;
    std::shared_ptr<engine::RenderTexture> splatMap;

private:
    std::shared_ptr<engine::RenderTexture> splatMapTemp;
};

}  // namespace game
