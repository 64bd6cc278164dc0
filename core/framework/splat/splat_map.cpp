/*
 * Draws stamps into a render texture wherever a ray from the held pointer hits. OnStart prepares
 * the drawing material and the map, and binds the map to the object's material. OnFrame then
 * redraws that same map in place, so the binding never has to be renewed.
 */
#include "core/framework/splat/splat_map.h"

#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace game {
namespace {

constexpr int kMapPixels = 1024;
constexpr engine::Color kRed{1, 0, 0, 1};

}  // namespace

void SplatMap::Describe(engine::Schema<SplatMap>& schema) {
    schema.Field("_Camera", &SplatMap::_camera);
    schema.Field("_DrawShader", &SplatMap::_drawShader);
}

void SplatMap::OnStart() {
    drawMaterial = std::make_shared<engine::Material>(_drawShader);
    drawMaterial->SetMainColor(kRed);

    splatMap =
        std::make_shared<engine::RenderTexture>(engine::IVec2(kMapPixels), engine::RenderTexture::Format::Floats);
    _snowMaterial = object().GetComponent<engine::Renderer>()->OwnMaterial();
    _snowMaterial->SetTexture("_Splat", splatMap);
}

void SplatMap::OnFrame() {
    // Held, not just pressed: a pointer that rests on one spot stamps it again every frame.
    if (!engine::input::PointerIsHeld()) return;
    const auto hit = engine::physics::Raycast(_camera->ScreenRay(engine::input::PointerPosition()));
    if (!hit) return;

    drawMaterial->SetVector("_Coordinate", {hit->textureCoordinate, 0, 0});
    // The map cannot be source and target of the same draw, so it is copied out and drawn back
    // through the material. The copy is what brings the earlier stamps to the shader.
    engine::RenderTexture before(splatMap->Size(), splatMap->GetFormat());
    engine::Blit(*splatMap, before);
    engine::Blit(before, *splatMap, *drawMaterial);
}

}  // namespace game
