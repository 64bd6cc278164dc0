#include "ui/ui_types.h"

#include "ui/framework/ui_framework_types.h"

namespace game {

void AddUiTypes(engine::TypeRegistry& types) {
    AddUiFrameworkTypes(types);
}

}  // namespace game
