/*
 * Moves the hint hand and its arrow each late frame along a route chosen from the state of the
 * level. RouteOnTable picks the route in world space, RouteOnScreen projects it or falls back to
 * the authored end points, and OnLateFrame places both objects. No route is kept between frames,
 * so the hint follows things that move. The order of the tests in RouteOnTable is their priority.
 */
#include "ui/screens/ingame/drag_hint.h"

#include "core/game/manager/game_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/container/ingredient_container.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/presentation/mix_surface.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/melting/melt_controller.h"

namespace game {
namespace {

using engine::Vec3;

// Above the table, where a player would put a finger.
const Vec3 kIngredientMiddle{0, 1, 0};
const Vec3 kBowlMouth{0, 2.4f, 0};

const Vec3 kScoopStroke{0, -6, 0};
const Vec3 kSpoonStroke{0, -3, 0};  ///< Of the melting spoon, whose station keeps its own size.
const Vec3 kShakerMiddle{0, 3.2f, 0};
constexpr float kShakerReach = 2;

constexpr float kPushLength = 5;

/// The way that a finger has to go, which is up the screen for a bowl that moves in depth.
Vec3 PushDirection(const Level& level) {
    // The offset is cut down to the two axes of the bowl's movement, and the second one becomes up
    // in the result. With a bowl at x 3 and z -4 from the container and a pourPos of {0, 0}, the
    // direction is {-0.6, 0.8, 0}.
    const Vec3 offset = level.bowl->transform().Position() - level.ContainerPlace();
    const engine::Vec2 bowl{offset.x, level.container->moveAxis == MoveAxis::Y ? offset.y : offset.z};
    return {engine::Normalize(level.container->pourPos - bowl), 0};
}

/// From what the player brings to the blender, to the jar's opening.
std::optional<DragHint::Route> RouteToBlender(const BlenderController& blender) {
    using Step = BlenderController::Step;
    const Step step = blender.CurrentStep();
    // In the other steps nothing is carried to the jar, and the empty result lets RouteOnTable go
    // on to the ingredients.
    if (step != Step::Pour && step != Step::Drag && step != Step::Tip) return std::nullopt;
    const engine::Object& brought =
        step == Step::Drag ? blender.objsToBlend.back()->object() : blender.ingredientToBlend->object();
    const engine::Object& opening =
        step == Step::Tip ? *blender.ingredientDropInPositionGroup : *blender.ingredientDropInPosition;
    return DragHint::Route{brought.transform().Position(), opening.transform().Position()};
}

}  // namespace

void DragHint::Describe(engine::Schema<DragHint>& schema) {
    schema.Field("hand", &DragHint::hand);
    schema.Field("arrow", &DragHint::arrow);
    schema.Field("from", &DragHint::from);
    schema.Field("to", &DragHint::to);
    schema.Field("travel", &DragHint::travel);
}

void DragHint::OnLateFrame() {
    const Route route = RouteOnScreen();
    hand->transform().SetPosition(engine::Lerp(route.from, route.to, travel));
    // The arrow points along its x axis, so the angle from that axis to the route is the turn it
    // needs.
    const float angle = engine::SignedAngle({1, 0}, route.to - route.from);
    arrow->transform().SetPositionAndRotation((route.from + route.to) / 2.0f, engine::FromEuler({0, 0, angle}));
}

DragHint::Route DragHint::RouteOnScreen() const {
    const std::optional<Route> route = RouteOnTable();
    // The authored points skip the projection, so they have to be in screen coordinates already.
    if (!route) return {from->transform().Position(), to->transform().Position()};

    const engine::Camera& camera = *GameManager::Instance()->cam;
    // Clears the depth that the projection leaves in z, so that both ends lie in one plane.
    const Vec3 flat{1, 1, 0};
    return {camera.WorldToScreen(route->from) * flat, camera.WorldToScreen(route->to) * flat};
}

DragHint::Route DragHint::RouteOfStep(const Ingredient& ingredient) {
    // Without a toolPivot the hint is a level stroke for shaking: 2 to each side of a point 3.2
    // above the ingredient, 4 in all.
    if (!ingredient.toolPivot) {
        const Vec3 middle = ingredient.transform().Position() + kShakerMiddle;
        return {middle - engine::kRight * kShakerReach, middle + engine::kRight * kShakerReach};
    }
    const Vec3 spoon = ingredient.toolPivot->transform().Position();
    // A tool in its place gets the downward stroke. One that is away from it is led back to
    // ToolHome first.
    return {spoon, ingredient.IsToolInPlace() ? spoon + kScoopStroke : ingredient.ToolHome()};
}

std::optional<DragHint::Route> DragHint::RouteOnTable() {
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    if (!level || !level->bowl) return std::nullopt;

    if (Level::levelState() == LevelState::Container) {
        // The bowl is shown beside the container, away from its own origin.
        const engine::Ref<MixSurface> mix = MixSurface::Current();
        const Vec3 bowl = (mix ? mix->transform() : level->bowl->transform()).Position();
        return Route{bowl, bowl + PushDirection(*level) * kPushLength};
    }
    // Relies on touchedIngredient being set for as long as a stepped animation plays.
    if (level->playingSteppedAnimation) return RouteOfStep(*level->touchedIngredient);
    if (level->meltController && level->meltController->isMelting) {
        const Vec3 spoon = level->meltController->meltingObjPivot->transform().Position();
        return Route{spoon, spoon + kSpoonStroke};
    }
    if (level->blenderController) {
        if (const std::optional<Route> route = RouteToBlender(*level->blenderController)) return route;
    }
    for (const engine::Ref<Ingredient>& ingredient : level->currentIngredients) {
        if (!ingredient || ingredient->isCompleted()) continue;
        // The first unfinished ingredient is the one that is due. Once it is the touched one, the
        // search ends here, as going on would point at an ingredient whose turn has not come.
        if (ingredient == level->touchedIngredient) break;
        return Route{ingredient->transform().Position() + kIngredientMiddle, level->BowlPlace() + kBowlMouth};
    }
    return std::nullopt;
}

}  // namespace game
