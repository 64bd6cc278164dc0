#include "beauty/beauty_types.h"

#include "beauty/makeover/make_over_types.h"
#include "beauty/peel_mask/peel_mask_types.h"

namespace game {

void AddBeautyTypes(engine::TypeRegistry& types) {
    AddMakeOverTypes(types);
    AddPeelMaskTypes(types);
}

}  // namespace game
