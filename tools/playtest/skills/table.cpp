/*
 * Plays the mixing part of a level, one action per call, chosen by the level's state: bring an
 * ingredient to the bowl, stir or tap, then push the bowl towards the container. Points in the
 * world are turned into screen points just before the finger goes down, and a point that cannot be
 * reached means no action. Longer motions share Gesture, which takes a path over time and a
 * condition that ends it. The level and its ingredients can vanish while the hand waits or moves,
 * so they are held as Ref and tested again afterwards.
 */
#include "core/game/manager/game_manager.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

using engine::Ref;
using engine::Vec2;
using game::BowlAction;
using game::Ingredient;
using game::Level;
using game::LevelState;

constexpr float kLookSeconds = 0.5f;
constexpr float kLongestGesture = 8;  ///< Seconds, before the player lets go and looks again.
constexpr float kIntoGesture = 0.9f;  ///< Seconds, when it is photographed.
constexpr float kBowlMouthHeight = 2.4f;
constexpr float kStirRadius = 0.17f;  ///< Of the screen's width.
constexpr float kShakeReach = 0.06f;
constexpr float kTurnsPerSecond = 1.2f;

float Pixels(float widths) {
    return widths * static_cast<float>(engine::screen::Width());
}

/// A person aims at the opening that they see, not at the point where the bowl stands.
std::optional<Vec2> BowlMouth(const Level& level) {
    return sight::Reach(level.bowl->transform().Position() + engine::kUp * kBowlMouthHeight);
}

std::optional<Vec2> Grip(const Ingredient& ingredient) {
    const Ref<engine::Collider> collider = ingredient.object().GetComponentInChildren<engine::Collider>();
    // An empty result also serves as the filter in AddAnIngredient: an ingredient that is finished
    // or on its way back is not waiting to be picked.
    if (!collider || ingredient.isCompleted() || ingredient.isReturningToStartPos) return std::nullopt;
    return sight::Reach(collider->WorldBounds().Center());
}

/// Keeps the pressed finger on `path` until `isDone`, with a picture on the way, and lets go.
void Gesture(Player& player, const std::string& name, const std::function<Vec2(float)>& path,
             const Hand::Condition& isDone) {
    if (!player.hand.Follow(path, isDone, kIntoGesture)) {
        player.observer.Shoot(name);
        // The path is shifted by the 0.9 seconds already spent, so the finger goes on from where
        // it was instead of jumping back to the start. The result is ignored because the finger is
        // lifted either way, after 8.9 seconds at the latest.
        player.hand.Follow([&path](float seconds) { return path(seconds + kIntoGesture); }, isDone, kLongestGesture);
    }
    player.hand.Release();
}

void Add(Player& player, Ref<Ingredient> ingredient, Vec2 grip, Vec2 mouth) {
    // Action and name are read before the finger moves, as the ingredient may be gone by the end
    // of the gesture.
    const BowlAction action = ingredient->bowlAction;
    const std::string name = std::string(engine::EnumName(action)) + '-' + ingredient->object().Name();
    const bool needsCarrying = action == BowlAction::Shake || action == BowlAction::Hold;
    // Ingredients that need no carrying are tapped about half the time and dragged otherwise, so
    // both ways of adding get played.
    if (!needsCarrying && player.random.Value() < 0.5f) return player.hand.Tap(grip);

    player.hand.Press(grip);
    player.hand.DragTo(mouth);
    // On a screen 540 wide the shake reaches 32.4 pixels to each side, three swings a second. For
    // Hold the reach is 0 and the finger rests on the mouth.
    const float reach = action == BowlAction::Shake ? Pixels(kShakeReach) : 0;
    Gesture(
        player, name, [=](float seconds) { return mouth + Vec2(reach * std::sin(seconds * 3 * engine::kTau), 0); },
        [=] { return !ingredient || ingredient->isCompleted() || !needsCarrying; });
}

bool AddAnIngredient(Player& player, Ref<Level> level) {
    if (level->playingOtherAnimation) return false;
    std::vector<Ref<Ingredient>> waiting = level->currentIngredients;
    std::erase_if(waiting, [](const Ref<Ingredient>& ingredient) { return !ingredient || !Grip(*ingredient); });
    if (waiting.empty()) return false;

    const Ref<Ingredient> chosen = player.PickFrom(waiting);
    player.hand.Wait(2 * kLookSeconds);
    // A second has passed since the choice, so everything is looked up anew. If it no longer
    // holds, the call still counts as a move, because time was spent.
    if (level && chosen && Grip(*chosen) && BowlMouth(*level)) Add(player, chosen, *Grip(*chosen), *BowlMouth(*level));
    return true;
}

bool Mix(Player& player, const Level& level) {
    const std::optional<Vec2> mouth = BowlMouth(level);
    if (!mouth) return false;
    if (level.bowl->mixType == game::IngredientBowl::MixType::Tap) {
        player.hand.Tap(*mouth);
        player.hand.Wait(kLookSeconds / 2);
        return true;
    }
    const auto circle = [center = *mouth](float seconds) {
        // At 1.2 turns a second the picture after 0.9 seconds comes at 1.08 turns, just past the
        // first full circle.
        const float angle = seconds * kTurnsPerSecond * engine::kTau;
        return center + Vec2(std::cos(angle), std::sin(angle)) * Pixels(kStirRadius);
    };
    // Pressing at the path's own start, right of the middle, avoids a jump when the circling
    // begins.
    player.hand.Press(circle(0));
    Gesture(player, "Stir-" + std::to_string(level.currentIngredientSetupGroupIdx), circle,
            [] { return Level::levelState() != LevelState::Mix || Level::mixingCompleted(); });
    return true;
}

bool Pour(Player& player, Ref<Level> level) {
    const auto isPouring = [level] { return !level || level->fillOverToContainerProgress > 0; };
    // Gives the pour half a second to start by itself. Getting past this line also means that the
    // level still exists, since isPouring is true without one.
    if (!level->movedBowlToContainer || player.hand.WaitUntil(isPouring, kLookSeconds)) return false;

    const std::optional<Vec2> grip = BowlMouth(*level);
    if (!grip) return false;
    const Vec2 over = sight::ScreenPoint(level->ingredientContainerPosition->transform().Position());
    player.hand.Press(*grip);
    Gesture(
        player, "Push", [over](float) { return over; }, isPouring);
    return true;
}

}  // namespace

bool WorkAtTable(Player& player) {
    const Ref<Level> level = game::GameManager::CurrentLevel();
    if (!level || !level->levelTypeMixing() || Level::IsGamePaused()) return false;
    switch (Level::levelState()) {
        case LevelState::AddIngredients: return !level->playingOtherAnimation && AddAnIngredient(player, level);
        case LevelState::Mix: return Mix(player, *level);
        case LevelState::Container: return Pour(player, level);
        default: return false;
    }
}

}  // namespace playtest
