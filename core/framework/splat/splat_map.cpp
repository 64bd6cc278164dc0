#include "core/framework/splat/splat_map.h"

#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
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
    painter.drawShader = drawShader;
    painter.Init(engine::IVec2(kMapPixels), object().GetComponent<engine::Renderer>()->OwnMaterial(), nullptr);
}

void SplatMap::OnFrame() {
    if (!engine::input::PointerIsHeld()) return;
    if (const auto hit = engine::physics::Raycast(camera->ScreenRay(engine::input::PointerPosition()))) {
        painter.SplatAtCoordinate(hit->textureCoordinate, kRed, kTrailSize);
    }
}

}  // namespace game
