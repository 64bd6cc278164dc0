#include "level/level_types.h"

#include "level/client/client_face.h"
#include "level/client/product_holder.h"
#include "level/client/tool_tint.h"

namespace game {

void AddLevelTypes(engine::TypeRegistry& types) {
    types.Add<ClientFace, ProductHolder, ToolTint>();
}

}  // namespace game
