/*
 * Fills the caller's type registry with the UI types, group by group: framework, screens and menus
 * through their own helpers, then debug tools.
 */
#include "ui/ui_types.h"

#include "engine/assets/type_registry.h"
#include "ui/debug/debug_menu.h"
#include "ui/debug/screen_shot_tool.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/screens/menu_types.h"
#include "ui/screens/screen_types.h"

namespace game {

void AddUiTypes(engine::TypeRegistry& types) {
    AddUiFrameworkTypes(types);
    AddScreenTypes(types);
    AddMenuTypes(types);
    // Debug types are listed here directly, not through a helper.
    types.Add<DebugButton, DebugInput, DebugMenu, ScreenShotTool>();
}

}  // namespace game
