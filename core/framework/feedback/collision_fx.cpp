/*
 * Makes an object glow by putting a clone of the shared flasher material at the end of its
 * renderer's material list. AddFlash either fades the glow once and puts the old list back, or,
 * with `useBlink`, leaves it on until StopBlink takes the last material off.
 */
#include "core/framework/feedback/collision_fx.h"

#include "core/framework/feedback/flash_effect.h"
#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/curve_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/haptics/haptic_feedback.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr float kFlashSeconds = 0.4f;
constexpr std::string_view kWave = "_Wave";

const engine::Material& Flasher() {
    const std::shared_ptr<engine::Material>& flasher = LevelAssets::Instance().flasher;
    if (!flasher) throw engine::DataError("LevelAssets.json: 'flasher' is not set");
    return *flasher;
}

}  // namespace

void CollisionFx::AddFlash(engine::Object& go, bool useBlink) {
    const engine::Ref<engine::Renderer> renderer = go.GetComponent<engine::Renderer>();
    if (!renderer || !FlashEffect::CanFlash(*renderer)) return;

    // A clone, so that the wave and the colour set below touch this object's glow and not the
    // shared material.
    const std::shared_ptr<engine::Material> glow = Flasher().Clone();
    const engine::Renderer::MaterialList remembered = renderer->Materials();
    engine::Renderer::MaterialList withGlow = remembered;
    withGlow.push_back(glow);
    renderer->SetMaterials(withGlow);
    if (useBlink) {
        glow->SetFloat(kWave, 1);
        return;
    }

    HapticFeedback::Generate(UIFeedbackType::Success);
    const auto show = [glow](engine::Color color) { glow->SetMainColor(color); };
    // Restores the list as it was before the flash, which also drops the glow without searching
    // for it.
    const auto putBack = [renderer, glow, remembered] {
        glow->SetMainColor(engine::kWhite);
        renderer->SetMaterials(remembered);
    };
    RoutineHelper::For(renderer.Get())
        .Lerp(engine::kWhite.WithAlpha(0), engine::kWhite, kFlashSeconds, CurveManager::GetCurve("Flash"), kLinearBlend,
              show, putBack);
}

void CollisionFx::StopBlink(engine::Object& go) {
    const engine::Ref<engine::Renderer> renderer = go.GetComponent<engine::Renderer>();
    // A single material is the object's own and stays; with two, index 1 is taken for the glow.
    if (!renderer || renderer->MaterialCount() <= 1) return;
    const std::shared_ptr<engine::Material> last = renderer->MaterialAt(renderer->MaterialCount() - 1);
    renderer->RemoveMaterial(last);
}

}  // namespace game
