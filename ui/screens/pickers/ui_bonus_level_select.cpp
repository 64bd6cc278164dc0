#include "ui/screens/pickers/ui_bonus_level_select.h"

#include "engine/assets/describe.h"
#include "engine/gui/label.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/ingame/ui_progress_dots.h"
#include "ui/screens/pickers/ui_select_container.h"
#include "ui/screens/pickers/ui_select_ingredient.h"

namespace game {
namespace {

/// The step that the player may leave out.
constexpr int kGlitterStep = 2;

struct LastSelection {
    bool isSelectingIngredient = false;
    int ingredientIdxToSelect = 0;
};

}  // namespace

void UI_BonusLevelSelect::Describe(engine::Schema<UI_BonusLevelSelect>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("header", &UI_BonusLevelSelect::header);
}

bool UI_BonusLevelSelect::isSelectingIngredient() {
    return engine::Service<LastSelection>().isSelectingIngredient;
}

int UI_BonusLevelSelect::ingredientIdxToSelect() {
    return engine::Service<LastSelection>().ingredientIdxToSelect;
}

void UI_BonusLevelSelect::SelectIngredient(int ingredientIdx) {
    FindPickers();
    header->SetText("选择下一种原料");
    engine::Service<LastSelection>() = {true, ingredientIdx};
    selectContainer->object().SetActive(false);

    const Level& level = *GameManager::CurrentLevel();
    const engine::Action onChosen = [this] { Close([this] { HandOverIngredient(); }); };
    if (ingredientIdx == kGlitterStep) {
        selectIngredient->SelectGlitterForLevel(level, ingredientIdx, onChosen);
    } else {
        selectIngredient->SelectIngredientsForLevel(level, ingredientIdx, onChosen);
    }
    CanvasController::Instance()->Open(Popups::BonusLevelSelect);
}

void UI_BonusLevelSelect::HandOverIngredient() {
    GameManager::CurrentLevel()->SelectedCustomIngredients(selectIngredient->selectedIngredients);
    const engine::Object& display = CanvasController::Instance()->GetPanel<UI_Ingame>()->object();
    display.GetComponentInChildren<UI_ProgressDots>(engine::Search::IncludeInactive)->RefreshIcons();
}

void UI_BonusLevelSelect::SelectContainer() {
    FindPickers();
    header->SetText("选择容器");
    selectIngredient->object().SetActive(false);
    selectContainer->object().SetActive(true);
    selectContainer->Setup([this] { Close(); });
    CanvasController::Instance()->Open(Popups::BonusLevelSelect);
}

void UI_BonusLevelSelect::FindPickers() {
    selectIngredient = object().GetComponentInChildren<UI_SelectIngredient>(engine::Search::IncludeInactive);
    selectContainer = object().GetComponentInChildren<UI_SelectContainer>(engine::Search::IncludeInactive);
}

}  // namespace game
