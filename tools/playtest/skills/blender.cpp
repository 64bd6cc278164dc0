#include "core/game/manager/game_manager.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"
#include "tools/playtest/skills/work.h"

namespace playtest {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using game::BlenderController;
using Step = BlenderController::Step;

constexpr float kLookSeconds = 0.6f;
constexpr float kCupUnitsPerScreen = 8;  ///< How far a cup goes for a finger's way across the screen's height.
constexpr float kTipPace = 0.4f;         ///< Screen heights a second.
constexpr float kShortestTip = 0.3f;     ///< Seconds.
constexpr float kKnifeSweep = 0.13f;     ///< Of the screen's width.
constexpr float kSweepsPerSecond = 0.22f;
constexpr float kKnifeGripBelow = 0.1f;  ///< Of the screen's height: the blade goes ahead of the finger.

Vec2 ScreenSize() {
    return engine::screen::Size();
}

Vec3 MiddleOf(const engine::Object& object) {
    return object.GetComponentInChildren<engine::Collider>()->WorldBounds().Center();
}

/// Takes hold of `object`, and carries it `way` through the scene.
void Carry(Player& player, const engine::Object& object, const Vec3& way, const std::string& name,
           const Hand::Condition& isDone) {
    const std::optional<Vec2> grip = sight::Reach(MiddleOf(object));
    if (!grip) return;
    const Vec2 goal = sight::ScreenPoint(MiddleOf(object) + way);
    player.hand.Press(*grip);
    Work(
        player, name, [goal](float) { return goal; }, isDone);
}

/// Takes hold of the cup and brings it over the jar's mouth, wherever it has got to. The cup goes a fixed distance in
/// the scene for a finger's way across the screen, and no faster than a steady hand, so the finger goes at that pace.
void TipOver(Player& player, const engine::Object& cup, const Vec3& mouth, const std::string& name,
             const Hand::Condition& isDone) {
    const std::optional<Vec2> grip = sight::Reach(MiddleOf(cup));
    if (!grip) return;
    const Vec3 way = mouth - MiddleOf(cup);
    const Vec2 stroke = Vec2(way.x, way.y) * (ScreenSize().y / kCupUnitsPerScreen);
    const float seconds = std::max(kShortestTip, glm::length(stroke) / (kTipPace * ScreenSize().y));
    player.hand.Press(*grip);
    Work(
        player, name, [=](float time) { return *grip + stroke * std::min(time / seconds, 1.0f); }, isDone);
}

}  // namespace

bool UseBlender(Player& player) {
    const Ref<game::Level> level = game::GameManager::CurrentLevel();
    const Ref<BlenderController> blender = level ? level->blenderController : nullptr;
    if (!blender || blender->CurrentStep() == Step::None) return false;
    player.hand.Wait(kLookSeconds);
    if (!blender || blender->CurrentStep() == Step::None) return true;

    const Step step = blender->CurrentStep();
    const engine::Object& ingredient = blender->ingredientToBlend->object();
    const std::string name = std::string(engine::EnumName(step)) + '-' + ingredient.Name();
    const auto isOver = [=] { return !blender || blender->CurrentStep() != step; };
    const auto toOpening = [blender](const engine::Object& object) {
        return blender->ingredientDropInPosition->transform().Position() - object.transform().Position();
    };
    player.observer.Shoot(name);

    if (step == Step::Pour) {
        Carry(player, ingredient, toOpening(ingredient), name, isOver);
    } else if (step == Step::Tip) {
        TipOver(player, ingredient, blender->ingredientDropInPositionGroup->transform().Position(), name, isOver);
    } else if (step == Step::Drag) {
        const engine::Object& piece = player.PickFrom(blender->objsToBlend)->object();
        Carry(player, piece, toOpening(piece), name,
              [blender, left = blender->objsToBlend.size()] { return !blender || blender->objsToBlend.size() < left; });
    } else if (const std::optional<Vec2> jar = sight::Reach(blender->transform().Position() + engine::kUp)) {
        const Vec2 middle = *jar;
        player.hand.Press(middle);
        Work(
            player, name, [middle](float) { return middle; },
            [=] { return isOver() || blender->Fill() >= kPerfectFill; });
    }
    return true;
}

bool UseKnife(Player& player) {
    const Ref<game::Level> level = game::GameManager::CurrentLevel();
    const Ref<game::PlayerControllerCutting> board = level ? level->cutController : nullptr;
    if (!board || !board->IsCutting()) return false;
    player.hand.Wait(kLookSeconds);
    if (!board || !board->IsCutting()) return true;
    // The finger goes where the fruit lies on the board.
    const Vec3 fruit = board->ingredient->transform().Position();
    if (!sight::Reach(fruit)) return true;

    const Vec2 grip = sight::ScreenPoint(fruit) - Vec2(0, kKnifeGripBelow * ScreenSize().y);
    const auto sweep = [grip](float seconds) {
        return grip + Vec2(std::cos(seconds * kSweepsPerSecond * engine::kTau) * kKnifeSweep * ScreenSize().x, 0);
    };
    const std::string name = "Cut-" + board->ingredient->object().Name();
    player.observer.Shoot(name);
    player.hand.Press(sweep(0));
    Work(player, name, sweep,
         [board] { return !board || !board->IsCutting() || board->knifeCutProgress() >= kPerfectFill; });
    return true;
}

}  // namespace playtest
