/*
 * Chooses the level to run, holds it and takes it down again. LoadLevel either adopts a live level
 * or copies a template, for which a pending override goes before the player's saved index. The
 * overrides live in a service, so they outlast the controllers, which are replaced on every load.
 */
#include "core/game/manager/game_controller.h"

#include <utility>

#include "core/framework/routines/routine_helper.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/player/player_data.h"
#include "level/level.h"

namespace game {
namespace {

struct LevelOverrides {
    engine::Ref<Level> next;
    engine::Ref<Level> last;
};

engine::Ref<Level> TakeNextTemplate() {
    LevelOverrides& overrides = engine::Service<LevelOverrides>();
    // The exchange empties `next` as it is read, which makes an override count once, and `last`
    // remembers it.
    if (overrides.next) return overrides.last = std::exchange(overrides.next, nullptr);

    // The index may have been saved under a longer funnel.
    const int selected = PlayerData::SelectedLevelIdx();
    // An index of 12 saved under a longer funnel is out of range in one of 8 levels, so 0 is
    // stored in its place.
    if (selected < 0 || selected >= LevelAssets::GetAmountOfLevels()) PlayerData::SetSelectedLevelIdx(0);
    return LevelAssets::GetLevel(PlayerData::SelectedLevelIdx());
}

}  // namespace

engine::Ref<Level> GameController::overrideLevel() {
    return engine::Service<LevelOverrides>().next;
}

void GameController::SetOverrideLevel(engine::Ref<Level> level) {
    engine::Service<LevelOverrides>().next = level;
}

engine::Ref<Level> GameController::lastOverrideLevel() {
    return engine::Service<LevelOverrides>().last;
}

engine::Ref<GameController> GameController::Create() {
    // Clearing comes before the copy is made, so handlers added while it is created are kept.
    Level::ClearEvents();
    return engine::Instantiate(*LevelAssets::Instance().gameController);
}

void GameController::Discard() {
    // It lasts until the end of the frame, but must neither act nor be drawn beside its successor.
    if (level) level->Unload();
    RoutineHelper::StopRoutinesWithin(object());
    object().SetActive(false);
    engine::Destroy(object());
}

void GameController::LoadLevel(engine::Ref<Level> aLevel) {
    if (aLevel) {
        level = aLevel;
        level->object().SetParent(object());
    } else {
        level = engine::Instantiate(*TakeNextTemplate(), object());
    }
    // By now the level is stored and has its parent, so currentLevel() already answers during
    // Load.
    level->Load();
}

}  // namespace game
