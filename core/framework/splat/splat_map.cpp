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
constexpr float kTrailSize = 16;
constexpr engine::Color kRed{1, 0, 0, 1};

}  // namespace

void SplatMap::Describe(engine::Schema<SplatMap>& schema) {
    schema.Field("_Camera", &SplatMap::camera);
    schema.Field("_DrawShader", &SplatMap::drawShader);
}

void SplatMap::OnStart() {
    drawMaterial = std::make_shared<engine::Material>(drawShader);
    drawMaterial->SetMainColor(kRed);
    drawMaterial->SetFloat("_SizeDivisor", kTrailSize);

    splatMap =
        std::make_shared<engine::RenderTexture>(engine::IVec2(kMapPixels), engine::RenderTexture::Format::HalfFloats);
    snowMaterial = object().GetComponent<engine::Renderer>()->OwnMaterial();
    snowMaterial->SetTexture("_Splat", splatMap);
}

void SplatMap::OnFrame() {
    if (!engine::input::PointerIsHeld()) return;
    const auto hit = engine::physics::Raycast(camera->ScreenRay(engine::input::PointerPosition()));
    if (!hit) return;

    drawMaterial->SetVector("_Coordinate", {hit->textureCoordinate, 0, 0});
    engine::RenderTexture before(splatMap->Size(), splatMap->GetFormat());
    engine::Blit(*splatMap, before);
    engine::Blit(before, *splatMap, *drawMaterial);
}

}  // namespace game
