// The screens that the main panel leads to, by its buttons or by itself.

#include <algorithm>

#include "core/framework/utilities/list_extension.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/main/ui_main.h"
#include "ui/screens/unlocks/ui_luck_minigame.h"

namespace game {

// Screens are matched by name, so the name of a shown screen must be spelled exactly like its
// enumerator to be found here.
bool UI_Main::hasOverlayOpen() const {
    const std::vector<std::string_view> names{engine::EnumName(Overlays::RankUp),
                                              engine::EnumName(Overlays::PhotoFilter),
                                              engine::EnumName(Popups::UnlockIngredient)};
    return std::ranges::any_of(CanvasController::Instance()->ShownScreens(),
                               [&names](const auto& screen) { return ListExtension::Contains(names, screen->Name()); });
}

// Four things must hold: the selected level has an entry in the funnel, the entry unlocks an
// ingredient, its screen has not been shown, and the player does not own the ingredient yet.
bool UI_Main::HasPendingUnlock() {
    const auto* entry = ListExtension::At(LevelAssets::CurrentFunnel().levels, PlayerData::SelectedLevelIdx());
    return entry && entry->UnlocksIngredient() && !PlayerData::HasShownUnlockScreen() &&
           !ListExtension::Contains(PlayerData::GetUnlockedIngredients(), entry->ingredientToUnlockWithLevel);
}

void UI_Main::CheckUnlock() {
    // CheckForPopups has asked this already, but the method is public and may be called without
    // it.
    if (!HasPendingUnlock()) return;

    const LevelFunnel& funnel = LevelAssets::CurrentFunnel();
    const int levelIdx = PlayerData::SelectedLevelIdx();
    // Recorded before anything opens, so that HasPendingUnlock is false from here on and the next
    // check does not present the ingredient again.
    PlayerData::SetHasShownUnlockScreen(true);
    PauseAnimations();
    if (funnel.GetLevelUnlockIngredientIsLuck(levelIdx)) {
        UI_LuckMinigame::ShowLuckMinigame(funnel.GetLevelUnlockIngredient(levelIdx));
    } else {
        // The panel stays open underneath, which is why its animators were paused above.
        CanvasController::Instance()->Open(Popups::UnlockIngredient);
    }
}

void UI_Main::CheckForCollectableSales() const {
    collectNotifyIcon->SetActive(AsyncMission::HasUncollectedMission());
}

void UI_Main::ClickedStartBonusLevel() {
    // Set before the list opens, so that a check made in the meantime does not skip the level.
    clickedStart = true;
    ClickedLevelSelect();
}

void UI_Main::ClickedLevelSelect() {
    SoundManager::PlaySound(SoundNames::Pop);
    Close([] { CanvasController::Instance()->Open(Panels::LevelSelect); });
}

void UI_Main::ClickedUnlockedIngredients() {
    SoundManager::PlaySound(SoundNames::Pop);
    CanvasController::Instance()->Open(Popups::UnlockedIngredients);
}

void UI_Main::ClickedSales() {
    GameManager::SalesEntered();
    SoundManager::PlaySound(SoundNames::Pop);
    CanvasController::Instance()->Open(Popups::Missions);
}

}  // namespace game
