// The kinds of level that are run by a controller of their own instead of the mixing table.

#include "beauty/customer_service/customer_service_controller.h"
#include "beauty/makeover/make_over_controller.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "beauty/shopping/shopping_controlller.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

/// Leaves a wanted controller as the level's only active child. Without `original` it is made bare.
template <class T>
void ValidateController(bool isWanted, engine::Ref<T>& controller, const engine::Ref<T>& original,
                        engine::Object& level) {
    // Changing the level's type therefore also removes the controller that the former type had
    // left behind.
    if (!isWanted) {
        if (controller) engine::Destroy(controller->object());
        return;
    }
    // A controller is looked for in the stored field, then among the children, and is made only
    // when both fail, so repeated calls don't pile up copies. Inactive children are searched too,
    // as one may have been switched off.
    if (!controller) controller = level.GetComponentInChildren<T>(engine::Search::IncludeInactive);
    if (!controller) {
        controller =
            original ? engine::Instantiate(*original, level) : engine::Object::Create({}, level).AddComponent<T>();
        controller->object().SetName(std::string(engine::TypeName<T>()));
    }
    // Children are compared by object identity, so the controller should sit directly under the
    // level. If it sat deeper, the child that holds it would be switched off.
    for (const engine::Ref<engine::Object>& child : level.Children()) {
        if (child.Get() != &controller->object()) child->SetActive(false);
    }
}

}  // namespace

// levelType matches at most one of these calls; the others destroy their controllers. For a level
// of the mixing table none match, so its own children stay as they are.
void Level::ValidateControllers() {
    const LevelAssets& assets = LevelAssets::Instance();
    // No template is passed here, so a missing controller is created as a bare object with just
    // the component.
    ValidateController(levelType == LevelType::MakeOver, makeOverController, {}, object());
    ValidateController(levelType == LevelType::PeelingMask, peelingMaskController, assets.peelingMaskController,
                       object());
    ValidateController(levelType == LevelType::Shopping, shoppingController, assets.shoppingControlller, object());
    ValidateController(levelType == LevelType::CustomerService, customerServiceController,
                       assets.customerServiceController, object());
}

// The controllers are used without a check, so ValidateControllers must have run for the current
// levelType. Types without a branch, Shopping among them, start nothing here.
void Level::StartController() {
    if (levelType == LevelType::MakeOver) {
        makeOverController->StartLevel();
    } else if (levelType == LevelType::PeelingMask) {
        peelingMaskController->StartPeelMask();
        // Of the branches here, only this one also reports the start to the game manager.
        GameManager::Instance()->PeelingMaskLevelStarted();
    } else if (levelType == LevelType::CustomerService) {
        CanvasController::Instance()->Open(Panels::CustomerService);  // In place of the in-level panel.
        customerServiceController->StartCustomerInteraction();
    }
}

}  // namespace game
