#include "ui/screens/level_list/ui_level_select.h"

#include <algorithm>

#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/scroll_view.h"
#include "ui/framework/screen_helpers.h"

namespace game {
namespace {

/// How many buttons at either end of the list are seen without scrolling away from that end.
constexpr int kButtonsNearAnEnd = 8;

void GoToLevel(int levelIdx) {
    PlayerData::SetSelectedLevelIdx(levelIdx);
    if (PlayerData::TotalLevelIdx() < levelIdx) PlayerData::SetTotalLevelIdx(levelIdx);
    GameManager::Instance()->LoadLevel();
    OpenMainPanel();
}

}  // namespace

void UI_LevelSelect::Describe(engine::Schema<UI_LevelSelect>& schema) {
    schema.Base<UI_Panel>();
    schema.Field("lvlElementTemplate", &UI_LevelSelect::lvlElementTemplate);
    schema.Field("scroll", &UI_LevelSelect::scroll);
    schema.Operation("ClickedBack", &UI_LevelSelect::ClickedBack);
}

void UI_LevelSelect::OnElementShown() {
    UI_Panel::OnElementShown();
    levels.Resize(*lvlElementTemplate, LevelAssets::GetAmountOfLevels());
    for (int i = 0; i < levels.Count(); ++i) levels[i].Setup(i, [this, i] { Close([i] { GoToLevel(i); }); });

    // Scrolled as far as the selected level lies down the list, that one is in view.
    const int lastToScroll = std::max(levels.Count() - 1 - kButtonsNearAnEnd, kButtonsNearAnEnd + 1);
    const float depth = engine::InverseLerp(kButtonsNearAnEnd, lastToScroll, PlayerData::SelectedLevelIdx());
    scroll->SetNormalizedPosition(1 - engine::Clamp01(depth));
}

void UI_LevelSelect::ClickedBack() {
    Close(OpenMainPanel);
}

}  // namespace game
