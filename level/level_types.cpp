/*
 * Names the level's component types to a type registry, one group to a line, and then calls on
 * AddPresentationTypes for those of the presentation.
 */
#include "level/level_types.h"

#include "level/bowl/fluid/fluid.h"
#include "level/bowl/free_stir.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/bowl/ingredient_material.h"
#include "level/camera/camera_position_controller.h"
#include "level/client/client_face.h"
#include "level/client/makeup_application.h"
#include "level/client/product_holder.h"
#include "level/client/tool_tint.h"
#include "level/container/ingredient_container.h"
#include "level/ingredient/ingredient.h"
#include "level/ingredient/ingredient_animator.h"
#include "level/ingredient/ingredient_material_dropper.h"
#include "level/ingredient/particle_controller.h"
#include "level/level.h"
#include "level/presentation/presentation_types.h"

namespace game {

void AddLevelTypes(engine::TypeRegistry& types) {
    // The types are template arguments, so a new one needs its header among the includes as well
    // as its name here.
    types.Add<Level, CameraPositionController, IngredientContainer>();
    types.Add<Ingredient, IngredientAnimator, IngredientMaterialDropper, ParticleController>();
    types.Add<IngredientBowl, IngredientMaterial, FreeStir, StableFluids::Fluid>();
    types.Add<MakeupApplication, FaceCollider, LipCollider, ClientFace, ProductHolder, ToolTint>();
    // Passing on the same registry lets a caller get both sets with the one call.
    AddPresentationTypes(types);
}

}  // namespace game
