/*
 * Builds the rewarded offer for an ingredient and starts a given level out of turn. Both ways in
 * meet in Play, which expects the ingredient to be unlocked already.
 */
#include "ui/screens/unlocks/special_level.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/player/player_data.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"

namespace game::special_level {
namespace {

constexpr float kStartDelay = 0.2f;

}  // namespace

RewardedOffer Offer(std::string placement, std::string ingredientName) {
    return {std::move(placement), GameManager::AwardType::unlockIngredient, std::move(ingredientName)};
}

void UnlockAndPlay(const std::string& ingredientName, engine::Ref<Level> level) {
    PlayerData::UnlockIngredient(ingredientName);
    Play(level);
}

void Play(engine::Ref<Level> level) {
    CanvasController::Instance()->ClosePanel(Panels::Main);  // Or its button could start the level a second time.

    GameManager& game = *GameManager::Instance();
    // The order matters: the override is in place before LoadLevel runs, and the flag goes on the
    // current level after loading but before the delayed StartLevel.
    GameController::SetOverrideLevel(level);
    game.LoadLevel();
    GameManager::CurrentLevel()->isUnlockIngredientLevel = true;
    RoutineHelper::For(game.gameController.Get()).DelayedCall(kStartDelay, [&game] { game.StartLevel(); });
}

}  // namespace game::special_level
