#pragma once

#include "ui/framework/clone_list.h"
#include "ui/framework/ui_element_base.h"
#include "ui/screens/level_list/ui_level_element.h"

namespace game {

/// A button for each level of the funnel. Any of them can be chosen.
class UI_LevelSelect : public UI_Panel {
public:
    static void Describe(engine::Schema<UI_LevelSelect>& schema);

    /// The buttons all look alike, so the player may also leave without choosing one.
    void ClickedBack();

private:
    void OnElementShown() override;

    engine::Ref<UI_LevelElement> lvlElementTemplate;
    CloneList<UI_LevelElement> levels;
};

/// Has no behaviour.
class UI_Skins : public UI_Panel {};

}  // namespace game
