/*
 * Registers the component types of the brush, its held tool and its screens with the engine's type
 * registry. PaletteColor is registered beside ApplyMakeupUI, whose palette looks for that
 * component on its swatches.
 */
#include "beauty/brush/brush_types.h"

#include "beauty/brush/apply_makeup.h"
#include "beauty/brush/held_tool.h"
#include "beauty/brush/screens/apply_make_up_button_template.h"
#include "beauty/brush/screens/apply_make_up_circle_progress.h"
#include "beauty/brush/screens/apply_makeup_ui.h"
#include "beauty/brush/screens/ui_apply_make_up.h"
#include "beauty/brush/screens/ui_save_make_up.h"
#include "engine/assets/type_registry.h"

namespace game {

void AddBrushTypes(engine::TypeRegistry& types) {
    types.Add<ApplyMakeup, HeldTool>();
    types.Add<UI_SaveMakeUp, UI_ApplyMakeUp, ApplyMakeUpButtonTemplate, ApplyMakeUpCircleProgress>();
    types.Add<ApplyMakeupUI, PaletteColor>();
}

}  // namespace game
