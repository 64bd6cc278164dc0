/*
 * Paints stamps by drawing between a map and a scratch texture of the same size, through one
 * material. Init has to come first, as it creates all three. A further Init replaces them, so
 * holders of the earlier map must take the new one and the brush must be given again. Dispose
 * drops the textures but keeps the shader and the material.
 */
#include "core/framework/splat/splat_mapper.h"

#include <stdexcept>

#include "engine/assets/describe.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace game {
namespace {

constexpr float kLargestTurn = 6.4f;  ///< Radians.

}  // namespace

void SplatMapper::Describe(engine::Schema<SplatMapper>& schema) {
    schema.Field("splatMapSize", &SplatMapper::splatMapSize);
}

std::shared_ptr<engine::RenderTexture> SplatMapper::Init(const std::shared_ptr<engine::Material>& mat,
                                                         const std::shared_ptr<engine::Texture>& inTex) {
    return Init(splatMapSize, mat, inTex);
}

std::shared_ptr<engine::RenderTexture> SplatMapper::Init(engine::IVec2 size,
                                                         const std::shared_ptr<engine::Material>& mat,
                                                         const std::shared_ptr<engine::Texture>& inTex) {
    // A shader set beforehand is kept, and later calls reuse the loaded one.
    if (!drawShader) drawShader = engine::resources::Load<engine::Shader>("Unlit/SplatMap");
    // Remembered, so that a later Init without a size repeats this one.
    splatMapSize = size;
    splatMap = std::make_shared<engine::RenderTexture>(size);
    splatMapTemp = std::make_shared<engine::RenderTexture>(size);
    drawMaterial = std::make_shared<engine::Material>(drawShader);
    if (mat) mat->SetTexture("_Splat", splatMap);
    if (inTex) NewBrush(inTex);
    return splatMap;
}

void SplatMapper::NewBrush(const std::shared_ptr<engine::Texture>& inTex) {
    if (!drawMaterial) throw std::logic_error("a SplatMapper needs Init before it takes a brush");
    drawMaterial->SetTexture("_SplatTex", inTex);
}

void SplatMapper::SplatAtCoordinate(engine::Vec2 uvPosition, engine::Color color, float size) {
    // The map is tested, not the material, because the material outlives Dispose and the map does
    // not.
    if (!splatMap) throw std::logic_error("a SplatMapper needs Init before it stamps");
    drawMaterial->SetFloat("_SizeDivisor", size);
    // Chosen once for both passes. With a new angle in between, the area copied by the first might
    // not match the area drawn by the second.
    drawMaterial->SetFloat("_Rotation", engine::random::Range(0, kLargestTurn));
    drawMaterial->SetVector("_Coordinate", {uvPosition, 0, 0});
    // The shader covers only the stamp's surroundings. Without a colour it copies them.
    drawMaterial->SetMainColor(engine::kClear);
    engine::Blit(*splatMap, *splatMapTemp, *drawMaterial);
    drawMaterial->SetMainColor(color);
    // The result has to end up in splatMap, since that is the texture handed out by Init; the
    // scratch one stays private.
    engine::Blit(*splatMapTemp, *splatMap, *drawMaterial);
}

void SplatMapper::Dispose() {
    if (splatMap) splatMap->Release();  // The owner's material may still hold it.
    splatMap = nullptr;
    splatMapTemp = nullptr;
}

}  // namespace game
