/*
 * Tries out a SplatMapper with the pointer: a press casts a ray, stamps the map if the ray meets
 * the "LipMask" layer, and then starts a new map.
 */
#include "core/framework/splat/test.h"

#include "engine/base/log.h"
#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace game {
namespace {

constexpr float kReach = 999;

}  // namespace

const std::shared_ptr<engine::Material>& test::OwnMaterial() const {
    return object().GetComponent<engine::Renderer>()->OwnMaterial();
}

void test::OnStart() {
    splatMapper.Init(OwnMaterial(), nullptr);
}

void test::OnFrame() {
    if (!engine::input::PointerWentDown()) return;
    // The ray runs along the fixed forward axis, whichever way the camera faces.
    const engine::Ray ray{engine::Camera::Main()->ScreenToWorld({engine::input::PointerPosition(), 0}),
                          engine::kForward};
    if (const auto hit = engine::physics::Raycast(ray, kReach, engine::LayerMask::Of({"LipMask"}))) {
        engine::log::Error("hit");
        splatMapper.SplatAtCoordinate(hit->textureCoordinate, {1, 0, 0, 1}, 1);
    }
    // Given no material, Init binds nothing itself, and its new map is set here as the main
    // texture.
    OwnMaterial()->SetMainTexture(splatMapper.Init(nullptr, nullptr));
}

}  // namespace game
