#include "ui/framework/ui_framework_types.h"

#include "engine/assets/type_registry.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/widgets/button_click.h"
#include "ui/framework/widgets/button_url.h"
#include "ui/framework/widgets/next_btn_controller.h"
#include "ui/framework/widgets/no_image.h"
#include "ui/framework/widgets/rv_button.h"
#include "ui/framework/widgets/toggle_button.h"

namespace game {

void AddUiFrameworkTypes(engine::TypeRegistry& types) {
    types.Add<CanvasController, UI_GenericAlert, UI_Overlay, UI_Panel, UI_Popup>();
    types.Add<ButtonClick, ButtonUrl, NextBtnController, NoImage, RVButton, ToggleButton>();
}

}  // namespace game
