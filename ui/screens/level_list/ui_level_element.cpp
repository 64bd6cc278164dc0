/*
 * Binds a button's click to the action it is given; the level index goes unused, so a button shows
 * nothing of its own level.
 */
#include "ui/screens/level_list/ui_level_element.h"

#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "ui/framework/screen_helpers.h"

namespace game {

void UI_LevelElement::Describe(engine::Schema<UI_LevelElement>& schema) {
    schema.Field("btnText", &UI_LevelElement::btnText);
    schema.Field("btn", &UI_LevelElement::btn);
}

void UI_LevelElement::Setup(int, engine::Action onClicked) {
    SetOnlyListener(*btn, std::move(onClicked));
}

}  // namespace game
