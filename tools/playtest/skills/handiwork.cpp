// Ingredients that go in step by step, and those that are melted or grated.

#include "core/game/manager/game_manager.h"
#include "engine/device/screen.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/grating/grating.h"
#include "level/stations/grating/grating_controller.h"
#include "level/stations/melting/melt_controller.h"
#include "tools/playtest/sight.h"
#include "tools/playtest/skills/work.h"

namespace playtest {
namespace {

using engine::Ref;
using engine::Vec2;
using game::AnimationStepsType;
using game::Ingredient;

constexpr float kLookSeconds = 0.7f;
constexpr float kStrokeSeconds = 0.6f;
constexpr float kShakingSeconds = 1.5f;
constexpr float kRubsPerSecond = 1.3f;

// In screen heights.
constexpr float kStroke = 0.24f;
constexpr float kRubReach = 0.12f;

// Gestures are measured in screen heights, sideways ones too, so their shape does not depend on
// the width.
float Pixels(float heights) {
    return heights * static_cast<float>(engine::screen::Height());
}

Vec2 PlaceOf(const engine::Object& object) {
    return sight::ScreenPoint(object.transform().Position());
}

std::function<Vec2(float)> Towards(Vec2 goal) {
    return [goal](float) { return goal; };
}

// The sine is 0 at the start, so the path begins where the finger was pressed and does not jump.
// It swings to both sides by kRubReach: on a screen 1000 pixels high, 120 pixels each way.
std::function<Vec2(float)> ToAndFro(Vec2 middle) {
    return [middle](float seconds) {
        return middle + Vec2(std::sin(seconds * kRubsPerSecond * engine::kTau) * Pixels(kRubReach), 0);
    };
}

/// A gesture that takes that long, whatever comes of it, with a picture at its end.
void Stroke(Player& player, const std::string& name, const std::function<Vec2(float)>& path, float seconds) {
    // The condition is never met, so only the time ends the gesture.
    player.hand.Follow(
        path, [] { return false; }, seconds);
    // Taken before the release, to show the gesture while it is still held.
    player.observer.Shoot(name);
    player.hand.Release();
}

void BringSpoon(Player& player, Ref<Ingredient> ingredient) {
    player.hand.Press(PlaceOf(*ingredient->toolPivot));
    // The ingredient may have gone during the press. The finger is down by then and has to be
    // lifted before leaving.
    if (!ingredient) return player.hand.Release();
    Work(player, "Spoon-" + ingredient->object().Name(), Towards(sight::ScreenPoint(ingredient->ToolHome())),
         [ingredient] { return !ingredient || ingredient->IsToolInPlace(); });
}

void MakeStep(Player& player, Ref<Ingredient> ingredient, const std::string& name) {
    const AnimationStepsType type = ingredient->animationStepsType;
    // Read before the press, because the press itself may move the step on, and Hold compares with
    // this number.
    const int done = ingredient->CurrentSteppingAnimStepIdx();
    const Vec2 grip = PlaceOf(ingredient->object());
    player.hand.Press(grip);
    // Tap, Swipe and Move last a set time: 0.15, 0.6 and 1.5 seconds. Hold has no time of its own
    // and goes on until the step index rises or the ingredient is gone.
    switch (type) {
        case AnimationStepsType::Tap: return Stroke(player, name, Towards(grip), kStrokeSeconds / 4);
        case AnimationStepsType::Swipe:
            return Stroke(player, name, Towards(grip - Vec2(0, Pixels(kStroke))), kStrokeSeconds);
        case AnimationStepsType::Move: return Stroke(player, name, ToAndFro(grip), kShakingSeconds);
        case AnimationStepsType::Hold:
            return Work(player, name, Towards(grip),
                        [=] { return !ingredient || ingredient->CurrentSteppingAnimStepIdx() > done; });
    }
}

/// True if `isWaiting` holds, and still does after the player has had a look, with no popup in the way.
bool Looks(Player& player, const Hand::Condition& isWaiting) {
    if (!isWaiting()) return false;
    player.hand.Wait(kLookSeconds);
    // The condition is asked first, so that the bowl is looked up only while there is still work
    // waiting. An empty result from Reach counts as false.
    return isWaiting() && sight::Reach(game::GameManager::CurrentLevel()->BowlPlace());
}

}  // namespace

bool AddInSteps(Player& player) {
    const Ref<game::Level> level = game::GameManager::CurrentLevel();
    if (!Looks(player, [level] { return level && level->playingSteppedAnimation; })) return false;

    // Fetched after the look, since the level is known to be there only once Looks has returned
    // true.
    const Ref<Ingredient> ingredient = level->touchedIngredient;
    const std::string name =
        ingredient->object().Name() + '-' + std::to_string(ingredient->CurrentSteppingAnimStepIdx());
    player.observer.Shoot("Before-" + name);
    // A call does one thing, either bringing the tool or making a single step. An ingredient with
    // three steps therefore takes several calls, and the state is read afresh at each.
    ingredient->IsToolInPlace() ? MakeStep(player, ingredient, "Step-" + name) : BringSpoon(player, ingredient);
    return true;
}

bool UseFlame(Player& player) {
    const Ref<game::Level> level = game::GameManager::CurrentLevel();
    const Ref<game::MeltController> station = level ? level->meltController : nullptr;
    if (!Looks(player, [station] { return station && station->isMelting; })) return false;

    // The station is worked in two calls. While the flame burns this is false and the spoon is
    // held to melt; once the flame is out the next call pours. The value is kept from before the
    // gesture, so that pouring can be told from melting while it lasts.
    const bool isFull = station->isFlameOut;
    const std::string name = (isFull ? "PourSpoon-" : "Melt-") + level->touchedIngredient->object().Name();
    const Vec2 grip = PlaceOf(*station->meltingObjPivot);
    player.observer.Shoot(name);
    player.hand.Press(grip);
    // Across to the bowl and at the same time down by kStroke from the grip.
    const Vec2 goal{PlaceOf(*level->ingredientBowlPosition).x, grip.y - Pixels(kStroke)};
    // The station is tested before it is read. Pouring ends only when melting is over, because
    // isFlameOut is already true then and would end it at once. Melting ends with the flame or at
    // kPerfectFill.
    Work(player, name, Towards(goal), [=] {
        if (!station || !station->isMelting) return true;
        return !isFull && (station->isFlameOut || station->Fill() >= kPerfectFill);
    });
    return true;
}

bool UseGrater(Player& player) {
    const Ref<game::Level> level = game::GameManager::CurrentLevel();
    const Ref<game::Grating> bar = level && level->gratingController ? level->gratingController->grating : nullptr;
    // Used for the start and for the end: the same test that lets the work begin also stops it
    // when the bar goes away or grating is switched off.
    const auto isReady = [bar] { return bar && bar->startGrating; };
    if (!Looks(player, isReady)) return false;

    const std::string name = "Grate-" + bar->object().Name();
    const Vec2 grip = PlaceOf(bar->object());
    player.observer.Shoot(name);
    player.hand.Press(grip);
    // isReady() has to come first, as it also makes sure that there is a bar to ask for its fill.
    Work(player, name, ToAndFro(grip), [=] { return !isReady() || bar->Fill() >= kPerfectFill; });
    return true;
}

}  // namespace playtest
