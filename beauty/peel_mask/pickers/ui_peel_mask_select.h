#pragma once

#include <vector>

#include "ui/framework/ui_element_base.h"

namespace game {

class SelectPeelMaskIngredients;
class SelectPeelMaskSprinkles;

/// Stays open through a peel-mask level, with its two lists and its hints. Presses beside a list reach the scene.
class UI_PeelMaskSelect : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_PeelMaskSelect>& schema);

    /// Shows the funnel's first list.
    void StartPeelMask();
    void SetupPeelMaskSprinkle();
    void SetupPeelMask();
    void IngredientClicked();

    /// -1 shows `topUI` alone.
    void EnableTutorialStep(int idx);
    void HideTutorials();

private:
    void ShowOnlyStep(int idx);

    std::vector<engine::Ref<engine::Object>> tutorialsSteps;
    engine::Ref<SelectPeelMaskIngredients> selectPeelMaskIngredients;
    engine::Ref<SelectPeelMaskSprinkles> selectPeelMaskSprinkles;
    engine::Ref<engine::Object> topUI;
};

/// Peel-mask levels end in UI_GameOver, so nothing opens this.
class UI_GameoverPeelMask : public UI_Popup {};

}  // namespace game
