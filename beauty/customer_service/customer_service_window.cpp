#include "beauty/customer_service/customer_service_window.h"

#include "beauty/customer_service/customer_service_controller.h"
#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "engine/gui/picture.h"
#include "level/level.h"

namespace game {

void CustomerServiceWindow::Describe(engine::Schema<CustomerServiceWindow>& schema) {
    schema.Field("clientFace", &CustomerServiceWindow::clientFace);
}

void CustomerServiceWindow::OnEnabled() {
    // The main screen comes back with its last layout, before it has looked at the new level.
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    if (!level || !level->customerServiceController) return;
    clientFace->SetSprite(level->customerServiceController->customerInteractions.at(0).customerPicture);
}

}  // namespace game
