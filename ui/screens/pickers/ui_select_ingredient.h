#pragma once

#include <vector>

#include "level/level.h"
#include "ui/framework/choice_buttons.h"

namespace engine {
class Picture;
}

namespace game {

class Ingredient;

/// Offers the ingredients for one step of a level.
class UI_SelectIngredient : public engine::Component {
public:
    static void Describe(engine::Schema<UI_SelectIngredient>& schema);

    /// Shows what the client would like, where the step and the funnel say so.
    void SelectIngredientsForLevel(const Level& sourceLevel, int toSelect, engine::Action onSelectCompleted);
    /// With a no-thanks button, and never a request.
    void SelectGlitterForLevel(const Level& sourceLevel, int toSelect, engine::Action onSelectCompleted);

    void HideRequest() const;
    void ClickedIngredient(engine::Ref<Ingredient> ingr);
    void ClickedConfirmSelection();
    void ClickedNoThx();
    /// Chosen or not, a button looks the same and can be pressed.
    static void ButtonSetSelected(engine::Button& b, bool /*selected*/) { b.SetInteractable(true); }
    void UnsetSelected() const;

    /// The result. Empty for no thanks.
    std::vector<Level::OverwriteIngredient> selectedIngredients;

private:
    void OnFrame() override { btns.Refresh(); }

    void Offer(const Level& sourceLevel, int toSelect, engine::Action onSelectCompleted, bool addNoThxBtn);
    void ShowRequest(const Level& sourceLevel, const std::string& ingredientName);
    /// `orig` counts as chosen until the player says otherwise.
    void Setup(engine::Ref<Ingredient> orig, int ingredientSetupIdx, MakeupApplicationType mt, bool addNoThxBtn);
    void AddButton(engine::Ref<Ingredient> ingredient);

    engine::Ref<engine::Button> btnTemplate;
    engine::Ref<engine::Button> noThxTemplate;
    engine::Ref<engine::Object> requestedIngredientPivot;
    engine::Ref<engine::Picture> requestedIngredientIcon;
    engine::Ref<engine::Picture> requestedIngredientCustomerIcon;

    ChoiceButtons btns;
    engine::Ref<Ingredient> selectedIngredient;
    int currentIngredientIdx = 0;
    engine::Action onSelectCompleted;
    std::string requestedIngredientName;  ///< Empty when the step has no request.
};

}  // namespace game
