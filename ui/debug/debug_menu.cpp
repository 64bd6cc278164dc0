/*
 * Runs a menu of debugging buttons that stays off unless Allow was called before the menu was
 * created. The permission and the current menu live in one shared service, through which static
 * callers ask whether it is showing. Buttons flip flags or act on the game, and ShowTitles then
 * writes the new state into their labels.
 */
#include "ui/debug/debug_menu.h"

#include <fmt/format.h>

#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "engine/base/service.h"
#include "engine/device/preferences.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/label.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/main/ui_main.h"

namespace game {
namespace {

struct DebugState {
    bool isAllowed = false;
    engine::Ref<DebugMenu> menu;
};

const char* Spell(bool flag) {
    return flag ? "True" : "False";
}

void SkipLevel() {
    const bool showsHint = UI_Ingame::Panel().tutorialMode != UI_Ingame::TutorialMode::None;
    // Works only while ingredients are being added and a tutorial hint is up; at other times the
    // click does nothing.
    if (Level::levelState() == LevelState::AddIngredients && showsHint) GameManager::CurrentLevel()->DebugSkipLevel();
}

}  // namespace

void DebugMenu::Describe(engine::Schema<DebugMenu>& schema) {
    schema.Base<DebugMenuBase>();
    schema.Field("verification", &DebugMenu::verification);
}

void DebugMenu::Allow() {
    engine::Service<DebugState>().isAllowed = true;
}

bool DebugMenu::IsActiveInScene() {
    const engine::Ref<DebugMenu> menu = engine::Service<DebugState>().menu;
    return menu && menu->object().IsActiveInTree();
}

void DebugMenu::OnCreated() {
    DebugState& state = engine::Service<DebugState>();
    // Leaves before the menu is stored, so IsActiveInScene stays false for a menu that is not
    // allowed.
    if (!state.isAllowed) return object().SetActive(false);
    state.menu = this;

    // Has to come before ShowTitles, which writes to the buttons that CreateAllInputs makes.
    DebugMenuBase::OnCreated();
    usingDebug = false;
    isActive = true;
    isHidden = true;
    ShowTitles();
    ClickedToggleActive();
}

void DebugMenu::CreateAllInputs() {
    allUIGroup = CanvasController::Instance()->object().GetOrAddComponent<engine::CanvasGroup>();
    // The flag is captured by reference, so it must be a member that lives as long as the button,
    // not a local.
    const auto createSwitch = [this](bool& flag) {
        return CreateButton({}, [this, &flag] {
            flag = !flag;
            ShowTitles();
        });
    };
    toggleHideMenu = createSwitch(isHidden);
    toggleHideAllUI = createSwitch(allUIHidden);
    setFunnel = CreateButton({}, [this] { ClickedFunnel(); });
    skipLevel = CreateButton("Skip Level", SkipLevel);

    // A copy, so that it comes last in the column.
    engine::Instantiate(*verification, object());
    // Only after the copy is made, or the copy would be inactive too.
    verification->SetActive(false);
}

void DebugMenu::ShowTitles() const {
    toggleHideMenu->title->SetText(fmt::format("Toggle Debug menu hidden: {}", Spell(isHidden)));
    toggleHideAllUI->title->SetText(fmt::format("Toggle All UI hidden: {}", Spell(allUIHidden)));
    setFunnel->title->SetText("Funnel: " + LevelAssets::Instance().GetFunnel(LevelAssets::debugFunnel()).funnelName);
}

void DebugMenu::ClickedToggleActive() {
    DebugMenuBase::ClickedToggleActive();
    // The interface disappears only once the menu is closed, and opening the menu brings it back,
    // so the switch can be reached again. Flipping the switch shows no effect until the menu is
    // next toggled.
    allUIGroup->SetAlpha(allUIHidden && !isActive ? 0 : 1);
}

void DebugMenu::ClickedFunnel() {
    CanvasController& screens = *CanvasController::Instance();
    if (!screens.GetPanel<UI_Main>()->object().IsActive()) return;

    screens.CloseAllPanels();
    screens.CloseAllPopups();
    screens.CloseAllOverlays();
    // Goes round: with 3 funnels, 2 is followed by 0.
    LevelAssets::SetDebugFunnel((LevelAssets::debugFunnel() + 1) % LevelAssets::funnelCount());
    ShowTitles();
    // Clears the stored preferences before the level is loaded, so that loading does not pick up
    // values from the previous funnel.
    engine::preferences::DeleteAll();
    GameManager::Instance()->LoadLevel();
    screens.Open(Panels::Main);
}

}  // namespace game
