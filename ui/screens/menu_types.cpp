/*
 * Registers the component types of the menu screens with the engine's type registry, grouped
 * roughly by screen.
 */
#include "ui/screens/menu_types.h"

#include "engine/assets/type_registry.h"
#include "ui/screens/campaign/native_c.h"
#include "ui/screens/campaign/native_controller.h"
#include "ui/screens/campaign/native_togglers.h"
#include "ui/screens/level_list/continuous_scroll.h"
#include "ui/screens/level_list/ui_level_select.h"
#include "ui/screens/map/line_dots.h"
#include "ui/screens/map/ui_progress_map.h"
#include "ui/screens/rate_us/ui_rate_us.h"
#include "ui/screens/sales/ui_missions.h"
#include "ui/screens/unlocks/ui_luck_minigame.h"
#include "ui/screens/unlocks/ui_unlock_ingredient.h"
#include "ui/screens/unlocks/ui_unlocked_ingredients.h"

namespace game {

void AddMenuTypes(engine::TypeRegistry& types) {
    types.Add<NativeC, NativeController, NativeEventToggler, NativeToggler>();
    types.Add<ContinuousScroll, UI_LevelElement, UI_LevelSelect, UI_Skins>();
    // The nested ProgressColors and ProgressColor have schemas too but are not listed, being field
    // types of ProgressMapLevelElement and not components. LineSection has no schema: it is
    // computed at run time.
    types.Add<LineDots, LineDrawer, ProgressMapLevelElement, UI_ProgressMap>();
    types.Add<UI_Missions, UI_MissionsButton, UI_RateUs>();
    types.Add<LuckMinigameElement, UI_LuckMinigame, UI_UnlockIngredient>();
    types.Add<UI_UnlockedIngredientElement, UI_UnlockedIngredients>();
}

}  // namespace game
