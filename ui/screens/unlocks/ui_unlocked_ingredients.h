#pragma once

#include "ui/framework/clone_list.h"
#include "ui/framework/ui_element_base.h"
#include "ui/screens/unlocks/ui_unlocked_ingredient_element.h"

namespace engine {
class GridLayout;
}

namespace game {

class LevelFunnel;

/// The gallery: every ingredient that the funnel unlocks, and ways to get the locked ones early.
class UI_UnlockedIngredients : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_UnlockedIngredients>& schema);

private:
    void OnElementShown() override;
    void OnFrame() override;

    void SetUpCell(UI_UnlockedIngredientElement& cell, const LevelFunnel& funnel, const std::string& name);

    engine::Ref<UI_UnlockedIngredientElement> template_;
    engine::Ref<engine::Label> currency;
    CloneList<UI_UnlockedIngredientElement> elements;

    engine::Ref<engine::GridLayout> gridLayout;  ///< Nothing reads it.
};

}  // namespace game
