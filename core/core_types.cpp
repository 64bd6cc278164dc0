#include "core/core_types.h"

#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/copy_transform_values.h"
#include "core/framework/utilities/curve_manager.h"
#include "core/framework/utilities/layer_manager.h"
#include "core/framework/utilities/unselect.h"

namespace game {

void AddCoreTypes(engine::TypeRegistry& types) {
    types.Add<RoutineHelper>();
    types.Add<CurveManager, LayerManager, Unselect, copyTransformValues>();
}

}  // namespace game
