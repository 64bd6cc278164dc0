#pragma once

#include "core/game/catalogue/makeup_application_type.h"
#include "ui/framework/ui_element_base.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class Level;
class UI_SelectContainer;
class UI_SelectIngredient;

/// Lets the player shape the running level, with one of its pickers at a time. Only a choice closes it.
class UI_BonusLevelSelect : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_BonusLevelSelect>& schema);

    // Set whenever the ingredient picker opens.
    static bool isSelectingIngredient();
    static int ingredientIdxToSelect();

    /// Opens the popup on the kinds of makeup. The chosen kind's level takes the place of the running one, and starts
    /// once its first ingredient is chosen too.
    void SelectApplicationAndFirstIngredient();
    /// Opens the popup. Once it has closed, the level gets the choice through SelectedCustomIngredients.
    void SelectIngredient(int ingredientIdx);
    /// Opens the popup. The level gets the choice through SetContainer and GoToContainer.
    void SelectContainer();

    void ClickedLipstick() { Tick(MakeupApplicationType::Lips); }
    void ClickedEyeshadow() { Tick(MakeupApplicationType::Eyes); }
    void ClickedBlush() { Tick(MakeupApplicationType::Cheeks); }
    void ClickedFaceMask() { Tick(MakeupApplicationType::Face); }
    void ClickedChoose();

private:
    enum class Face { Kinds, Ingredients, Containers };

    void ShowFace(Face face, std::string title);
    void Tick(MakeupApplicationType type);
    void ToggleCheckmark() const;
    void LoadLevel(engine::Ref<Level> lvl);
    void StartWithFirstIngredient();
    void HandOverIngredient();

    engine::Ref<engine::Object> tintBG;
    engine::Ref<engine::Object> makeupTypes;
    engine::Ref<UI_SelectIngredient> selectIngredient;
    engine::Ref<UI_SelectContainer> selectContainer;
    engine::Ref<engine::Object> checkmarkLipstick;
    engine::Ref<engine::Object> checkmarkEyeshadow;
    engine::Ref<engine::Object> checkmarkBlush;
    engine::Ref<engine::Object> checkmarkFacemask;
    engine::Ref<engine::Label> header;
    engine::Ref<engine::Picture> topUIBG;  ///< Behind the title, while the kind is chosen.

    MakeupApplicationType mt = MakeupApplicationType::None;
};

}  // namespace game
