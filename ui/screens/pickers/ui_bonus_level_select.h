#pragma once

#include "ui/framework/ui_element_base.h"

namespace engine {
class Label;
}

namespace game {

class UI_SelectContainer;
class UI_SelectIngredient;

/// Lets the player shape the running level, with one of its pickers at a time. Only a choice closes it.
class UI_BonusLevelSelect : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_BonusLevelSelect>& schema);

    // Set whenever the ingredient picker opens.
    static bool isSelectingIngredient();
    static int ingredientIdxToSelect();

    /// Opens the popup. Once it has closed, the level gets the choice through SelectedCustomIngredients.
    void SelectIngredient(int ingredientIdx);
    /// Opens the popup. The level gets the choice through SetContainer and GoToContainer.
    void SelectContainer();

private:
    void FindPickers();
    void HandOverIngredient();

    engine::Ref<UI_SelectIngredient> selectIngredient;
    engine::Ref<UI_SelectContainer> selectContainer;
    engine::Ref<engine::Label> header;
};

}  // namespace game
