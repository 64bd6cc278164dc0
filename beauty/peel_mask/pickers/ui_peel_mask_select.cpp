/*
 * Switches a peel-mask level's popup between its ingredient list, its sprinkle list and its hints.
 * StartPeelMask lets the current funnel pick the first list; setting up either list shows it,
 * builds its buttons and clears the hints. IngredientClicked then puts both lists away, whichever
 * was open.
 */
#include "beauty/peel_mask/pickers/ui_peel_mask_select.h"

#include "beauty/peel_mask/pickers/peel_mask_lists.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"

namespace game {
namespace {

constexpr int kNoStep = -1;

}  // namespace

void UI_PeelMaskSelect::Describe(engine::Schema<UI_PeelMaskSelect>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("tutorialsSteps", &UI_PeelMaskSelect::tutorialsSteps);
    schema.Field("selectPeelMaskIngredients", &UI_PeelMaskSelect::selectPeelMaskIngredients);
    schema.Field("selectPeelMaskSprinkles", &UI_PeelMaskSelect::selectPeelMaskSprinkles);
    schema.Field("topUI", &UI_PeelMaskSelect::topUI);
}

void UI_PeelMaskSelect::StartPeelMask() {
    LevelAssets::CurrentFunnel().popItFidgetPeelmasks ? SetupPeelMaskSprinkle() : SetupPeelMask();
}

// This does not close the ingredient list; IngredientClicked does that.
void UI_PeelMaskSelect::SetupPeelMaskSprinkle() {
    selectPeelMaskSprinkles->object().SetActive(true);
    selectPeelMaskSprinkles->SetupButtons();
    HideTutorials();
}

void UI_PeelMaskSelect::SetupPeelMask() {
    selectPeelMaskIngredients->object().SetActive(true);
    selectPeelMaskIngredients->SetupButtons();
    HideTutorials();
}

void UI_PeelMaskSelect::IngredientClicked() {
    selectPeelMaskIngredients->object().SetActive(false);
    selectPeelMaskSprinkles->object().SetActive(false);
}

void UI_PeelMaskSelect::EnableTutorialStep(int idx) {
    // The message is only logged: -1 goes on to show `topUI` with every step off.
    if (idx == kNoStep) engine::log::Error("ADD TUTORIAL HERE");
    topUI->SetActive(true);
    ShowOnlyStep(idx);
}

void UI_PeelMaskSelect::HideTutorials() {
    topUI->SetActive(false);
    ShowOnlyStep(kNoStep);
}

void UI_PeelMaskSelect::ShowOnlyStep(int idx) {
    // Indices start at 0, so -1 matches none and switches all steps off; with three steps, 1 gives
    // off, on, off.
    for (int i = 0; i < std::ssize(tutorialsSteps); ++i) tutorialsSteps[i]->SetActive(i == idx);
}

}  // namespace game
