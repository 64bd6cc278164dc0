/*
 * Shows the shopping list as dots and points a finger at one listed product. OnEnabled finds the
 * level's shop and sets up both, OnFrame then marks the dots that the shop no longer needs and
 * hides the hint at the first press, and OnLateFrame keeps the finger over its target on the
 * screen.
 */
#include "beauty/shopping/ui_shopping.h"

#include "beauty/shopping/shopping_controlller.h"
#include "beauty/shopping/shopping_ingredient.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/catalogue/template_name.h"
#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/device/input.h"
#include "engine/gui/picture.h"
#include "engine/render/camera.h"
#include "level/level.h"

namespace game {
namespace {

void TracePresence(std::string_view what, bool exists) {
    engine::log::Error("{} {}", what, exists ? "True" : "False");
}

}  // namespace

void UI_Shopping::Describe(engine::Schema<UI_Shopping>& schema) {
    schema.Field("dotTemplate", &UI_Shopping::dotTemplate);
    schema.Field("tutorialText", &UI_Shopping::tutorialText);
    schema.Field("fingerPivot", &UI_Shopping::fingerPivot);
}

void UI_Shopping::OnEnabled() {
    // The panel can be enabled again, so dots of an earlier round go first.
    dots.Clear();
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    sc = level ? level->shoppingController : nullptr;
    TracePresence("gc", GameManager::Existing() && GameManager::Existing()->gameController);
    TracePresence("lvl", static_cast<bool>(level));
    TracePresence("shop", static_cast<bool>(sc));
    // Without a shop, as when there is no level, no dots are built and OnFrame checks none.
    if (!sc) return;

    AddDots();
    fingerTarget = sc->GetTutorialFingerPos();
    ShowTutorial(true);
}

void UI_Shopping::AddDots() {
    // The full list is used, not the shrinking one. Each entry gets its own dot, so milk listed
    // twice gives two dots, and both turn only when the second milk is bought, since IsStillToBuy
    // goes by name.
    for (const auto& entry : sc->shoppingList) {
        for (const auto& product : MeshAssets::Instance().ShoppingIngredients()) {
            if (kTemplateName(product) != entry.shoppingIngredientName) continue;
            UI_ProgressDot_Shopping& dot = *dots.Add(*dotTemplate);
            dot.dotImage->SetSprite(product.ingredientIcon);
            dot.shoppingIngredient = entry.shoppingIngredientName;
        }
    }
}

void UI_Shopping::OnFrame() {
    if (sc) VerifyDots();
    if (engine::input::PointerWentDown()) ShowTutorial(false);
}

// In every frame, because after a retry the camera reaches the shop only once this panel is open.
void UI_Shopping::OnLateFrame() {
    if (!fingerPivot->IsActive()) return;
    const engine::Vec2 point = engine::Camera::Main()->WorldToScreen(fingerTarget);
    fingerPivot->transform().SetPosition({point, 0});
}

void UI_Shopping::VerifyDots() {
    for (const engine::Ref<UI_ProgressDot_Shopping>& dot : dots) {
        if (!sc->IsStillToBuy(dot->shoppingIngredient)) dot->SetStateBought();
    }
}

void UI_Shopping::ShowTutorial(bool show) {
    tutorialText->SetActive(show);
    fingerPivot->SetActive(show);
}

}  // namespace game
