#include "ui/ui_types.h"

#include "ui/framework/ui_framework_types.h"
#include "ui/screens/screen_types.h"

namespace game {

void AddUiTypes(engine::TypeRegistry& types) {
    AddUiFrameworkTypes(types);
    AddScreenTypes(types);
}

}  // namespace game
