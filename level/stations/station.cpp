/*
 * Offers helpers for stations: checking and reading the pointer, reaching the level, showing
 * objects and materials, and animating moves and turns. They keep no state between calls and look
 * up the level, camera or mix surface each time. MoveTo and TurnTo start a routine on the owner
 * and return its handle.
 */
#include "level/stations/station.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_state.h"
#include "engine/device/input.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/presentation/ground_shadow.h"
#include "level/presentation/mix_surface.h"
#include "level/table_pointer.h"

namespace game::station {

// A frame time of zero also blocks input, so nothing reacts while time stands still.
bool TakesInput() {
    return GameState::isPlaying() && engine::time::FrameTime() > 0;
}

bool WasPressed() {
    return PointerWentDownOnTable();
}

engine::Ray PointerRay() {
    return engine::Camera::Main()->ScreenRay(engine::input::PointerPosition());
}

bool IsGamified() {
    return LevelAssets::CurrentFunnel().gamifiedLevels;
}

// The station needs a Level among its parents, since the result is dereferenced directly.
Level& LevelOf(const engine::Component& station) {
    return *station.object().GetComponentInParents<Level>();
}

void HandBack(const engine::Component& station, Ingredient& ingredient) {
    LevelOf(station).CompleteIngredientAndLerpItBackToStartPos(ingredient);
}

void SetVisible(const engine::Object& object, bool isVisible) {
    // Inactive children are included, so they are already in the right state when they are
    // activated.
    for (const auto& renderer : object.GetComponentsInChildren<engine::Renderer>(engine::Search::IncludeInactive)) {
        renderer->SetEnabled(isVisible);
        // It would switch its own renderer on again.
        if (const auto shadow = renderer->object().GetComponent<GroundShadow>()) shadow->SetEnabled(isVisible);
    }
}

// Returns the material of the first mesh that is not a ground shadow, and throws if there is none.
const std::shared_ptr<engine::Material>& OwnMaterialOf(const Ingredient& ingredient) {
    for (const auto& renderer : ingredient.object().GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->object().GetComponent<GroundShadow>()) return renderer->OwnMaterial();
    }
    throw std::logic_error("the ingredient has no mesh");
}

// Without a current mix surface this does nothing.
void ShowInMix(const Ingredient& ingredient, float share) {
    if (const engine::Ref<MixSurface> mix = MixSurface::Current()) mix->Receive(ingredient, share);
}

engine::RoutineHandle MoveTo(engine::Component& owner, engine::Object& object, const engine::Vec3& position,
                             float seconds, engine::Action onArrival, const engine::Curve& ease) {
    // The start is captured once, at the call, so the path stays fixed: from x = 2 to 6, t = 0.25
    // gives 3. The Ref is tested at each step because the object may be gone before the routine
    // ends.
    const auto step = [moved = engine::Ref<engine::Object>(object), from = object.transform().Position(),
                       position](float t) {
        if (moved) moved->transform().SetPosition(engine::Lerp(from, position, t));
    };
    return RoutineHelper::For(&owner).Lerp(seconds, ease, step, std::move(onArrival));
}

engine::RoutineHandle TurnTo(engine::Component& owner, engine::Object& object, const engine::Quat& rotation,
                             float seconds, engine::Action onArrival, const engine::Curve& ease) {
    // As in MoveTo, the starting rotation is fixed at the call, and steps without an object do
    // nothing.
    const auto step = [turned = engine::Ref<engine::Object>(object), from = object.transform().Rotation(),
                       rotation](float t) {
        if (turned) turned->transform().SetRotation(engine::Slerp(from, rotation, t));
    };
    return RoutineHelper::For(&owner).Lerp(seconds, ease, step, std::move(onArrival));
}

}  // namespace game::station
