/*
 * Registers the component types of the makeover and of the rank ladder with the engine's type
 * registry, one call for each group; no component is created here.
 */
#include "beauty/makeover/make_over_types.h"

#include "beauty/makeover/make_over_client.h"
#include "beauty/makeover/make_over_controller.h"
#include "beauty/makeover/rank_up_element.h"
#include "beauty/makeover/ui_make_over.h"
#include "beauty/makeover/ui_progress_dots_make_over.h"
#include "beauty/makeover/ui_rank_up.h"
#include "engine/assets/type_registry.h"

namespace game {

void AddMakeOverTypes(engine::TypeRegistry& types) {
    types.Add<MakeOverClient, MakeOverController, UI_MakeOver, UI_ProgressDotsMakeOver>();
    types.Add<RankUp_Element, UI_RankUp>();
}

}  // namespace game
