/*
 * Hands the registry the component types of the screens, roughly one call for each folder or part
 * of one. The classes are named as template arguments, so a new screen needs its header included
 * above and an entry in the list below.
 */
#include "ui/screens/screen_types.h"

#include "engine/assets/type_registry.h"
#include "ui/screens/avatar/avatar_element.h"
#include "ui/screens/avatar/ui_avatar_select.h"
#include "ui/screens/ingame/drag_hint.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/ingame/ui_progress_dots.h"
#include "ui/screens/level_end/ui_game_over.h"
#include "ui/screens/level_end/ui_game_over_customer_service.h"
#include "ui/screens/level_end/ui_game_over_shopping.h"
#include "ui/screens/main/sponsor_request_ui.h"
#include "ui/screens/main/ui_main.h"
#include "ui/screens/photo/filter_button.h"
#include "ui/screens/photo/ui_photo_filter.h"
#include "ui/screens/pickers/ui_bonus_level_select.h"
#include "ui/screens/pickers/ui_select_container.h"
#include "ui/screens/pickers/ui_select_ingredient.h"
#include "ui/screens/settings/plain_popups.h"
#include "ui/screens/settings/ui_settings.h"
#include "ui/screens/top_bar/currncy_particle_counter.h"
#include "ui/screens/top_bar/top_ui.h"

namespace game {

void AddScreenTypes(engine::TypeRegistry& types) {
    types.Add<AvatarElement, UI_AvatarSelect>();
    types.Add<DragHint, UI_Ingame, UI_ProgressDotElement, UI_ProgressDots>();
    types.Add<UI_GameOver>();
    types.Add<UI_GameOverCustomerService, UI_GameOverShopping>();
    types.Add<IgredientIconElement, SponsorRequestUI, UI_Main>();
    types.Add<FilterButton, UI_PhotoFilter>();
    types.Add<UI_BonusLevelSelect, UI_SelectContainer, UI_SelectIngredient>();
    // UI_NoInternet, UI_Pause and UI_Revive add nothing to UI_Popup, yet each is listed, because
    // each is a type of its own.
    types.Add<UI_NoInternet, UI_Pause, UI_Revive, UI_Settings>();
    types.Add<CurrncyParticleCounter, TopUI>();
}

}  // namespace game
