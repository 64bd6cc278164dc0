/*
 * Makes a button for each level whenever the panel is shown, and hands Close what should follow:
 * loading the chosen level, or just the main panel.
 */
#include "ui/screens/level_list/ui_level_select.h"

#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "ui/framework/screen_helpers.h"

namespace game {
namespace {

void GoToLevel(int levelIdx) {
    PlayerData::SetSelectedLevelIdx(levelIdx);
    // The total is raised but not lowered: at 5, choosing 3 leaves 5, and choosing 8 makes it 8.
    if (PlayerData::TotalLevelIdx() < levelIdx) PlayerData::SetTotalLevelIdx(levelIdx);
    GameManager::Instance()->LoadLevel();
    OpenMainPanel();
}

}  // namespace

void UI_LevelSelect::Describe(engine::Schema<UI_LevelSelect>& schema) {
    schema.Base<UI_Panel>();
    schema.Field("lvlElementTemplate", &UI_LevelSelect::lvlElementTemplate);
    schema.Operation("ClickedBack", &UI_LevelSelect::ClickedBack);
}

void UI_LevelSelect::OnElementShown() {
    UI_Panel::OnElementShown();
    levels.Resize(*lvlElementTemplate, LevelAssets::GetAmountOfLevels());
    // The index is captured by value, because the click comes after the loop has ended.
    for (int i = 0; i < levels.Count(); ++i) levels[i].Setup(i, [this, i] { Close([i] { GoToLevel(i); }); });
}

void UI_LevelSelect::ClickedBack() {
    Close(OpenMainPanel);
}

}  // namespace game
