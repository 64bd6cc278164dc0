#pragma once

#include <vector>

#include "level/level.h"
#include "ui/framework/choice_buttons.h"

namespace game {

class Ingredient;

/// Offers the ingredients for one step of a level.
class UI_SelectIngredient : public engine::Component {
public:
    static void Describe(engine::Schema<UI_SelectIngredient>& schema);

    void SelectIngredientsForLevel(const Level& sourceLevel, int toSelect, engine::Action onSelectCompleted);
    /// The same with a no-thanks button.
    void SelectGlitterForLevel(const Level& sourceLevel, int toSelect, engine::Action onSelectCompleted);

    void ClickedIngredient(engine::Ref<Ingredient> ingr);
    void ClickedConfirmSelection();
    void ClickedNoThx();

    /// The result. Empty for no thanks.
    std::vector<Level::OverwriteIngredient> selectedIngredients;

private:
    void OnFrame() override { btns.Refresh(); }

    void Setup(int ingredientSetupIdx, MakeupApplicationType mt);
    void AddButton(engine::Ref<Ingredient> ingredient);

    engine::Ref<engine::Button> btnTemplate;
    engine::Ref<engine::Button> noThxTemplate;

    ChoiceButtons btns;
    engine::Ref<Ingredient> selectedIngredient;
    int currentIngredientIdx = 0;
    engine::Action onSelectCompleted;
};

}  // namespace game
