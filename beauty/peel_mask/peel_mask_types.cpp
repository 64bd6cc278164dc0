/*
 * Registers the component classes of the peel-mask level with the engine's type registry in a
 * single call, grouped as the level itself, the followers, the pickers and the closing popup.
 */
#include "beauty/peel_mask/peel_mask_types.h"

#include "beauty/peel_mask/followers/attach_to_object_vertex.h"
#include "beauty/peel_mask/followers/follow_targets.h"
#include "beauty/peel_mask/followers/sprinkle_attach.h"
#include "beauty/peel_mask/jelly_mask.h"
#include "beauty/peel_mask/peel_mask_client.h"
#include "beauty/peel_mask/peel_mask_ingredient.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "beauty/peel_mask/pickers/peel_mask_lists.h"
#include "beauty/peel_mask/pickers/ui_peel_mask_select.h"
#include "engine/assets/describe.h"

namespace game {

void AddPeelMaskTypes(engine::TypeRegistry& types) {
    // `PeelMaskSprinkle` has no members of its own, but as a component it is registered like the
    // others.
    types.Add<PeelingMaskController, PeelMaskIngredient, PeelMaskSprinkle, PeelMaskClient, JellyMask>();
    types.Add<AttachToObjectVertex, FollowTargets, SprinkleAttach>();
    types.Add<UI_PeelMaskSelect, SelectPeelMaskIngredients, SelectPeelMaskSprinkles, PeelMaskIngredientElement>();
    types.Add<UI_GameoverPeelMask>();
}

}  // namespace game
