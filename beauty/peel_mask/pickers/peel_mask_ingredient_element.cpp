/*
 * Shows one catalogue entry in a picker list and turns a click on it into the controller's choice.
 * Show() has to run first, as it stores the index and the rewarded flag that the clicks and
 * OnFrame() use. Both click handlers go through Choose(), which selects at once or leaves that to
 * the rewarded offer.
 */
#include "beauty/peel_mask/pickers/peel_mask_ingredient_element.h"

#include "beauty/peel_mask/peel_mask_ingredient.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "beauty/peel_mask/pickers/peel_mask_lists.h"
#include "beauty/peel_mask/pickers/ui_peel_mask_select.h"
#include "core/game/catalogue/mesh_assets.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/picture.h"
#include "level/level.h"
#include "sdk/sdk.h"

namespace game {

void PeelMaskIngredientElement::Describe(engine::Schema<PeelMaskIngredientElement>& schema) {
    schema.Field("sprite", &PeelMaskIngredientElement::sprite);
    schema.Field("rvIcon", &PeelMaskIngredientElement::rvIcon);
    schema.Operation("ClickedIngredient", &PeelMaskIngredientElement::ClickedIngredient);
    schema.Operation("ClickedSprinkle", &PeelMaskIngredientElement::ClickedSprinkle);
}

void PeelMaskIngredientElement::Show(const PeelMaskIngredient& entry, int index) {
    sprite->SetSprite(entry.icon);
    isRV = entry.isRV;
    rvIcon->SetActive(isRV);
    ingredientIdx = index;
}

void PeelMaskIngredientElement::OnFrame() {
    // Checked on each frame, because whether a rewarded view can be shown may change while the
    // list is open.
    object().GetComponent<engine::Button>()->SetInteractable(!isRV || sdk::CanShowRewarded());
    // The flag is shared between elements, so while it is set no other reports an impression.
    // `isRV` is tested first so that a plain entry does not use it up.
    if (isRV && !std::exchange(SelectPeelMaskIngredients::didTrackImpression(), true)) {
        PeelMaskList::Offer({}, true).ReportImpression();
    }
}

void PeelMaskIngredientElement::ClickedIngredient() {
    const std::string& name = MeshAssets::Instance().PeelMaskIngredients().at(ingredientIdx)->object().Name();
    Choose(PeelMaskList::Offer(name, SelectPeelMaskIngredients::AddsToMission()),
           &PeelingMaskController::SelectIngredient);
}

// `ingredientIdx` counts in the sprinkle list here but in the ingredient list above, so the
// handler has to match the list that Show() was given.
void PeelMaskIngredientElement::ClickedSprinkle() {
    const std::string& name = MeshAssets::Instance().PeelMaskSprinkles().at(ingredientIdx)->object().Name();
    Choose(PeelMaskList::Offer(name, true), &PeelingMaskController::SelectSprinkle);
}

// The controller makes its choice before the popup hears of the click.
void PeelMaskIngredientElement::Choose(const RewardedOffer& offer, void (PeelingMaskController::*select)(int)) {
    const auto choose = [this, select] {
        (*GameManager::CurrentLevel()->peelingMaskController.*select)(ingredientIdx);
        object().GetComponentInParents<UI_PeelMaskSelect>()->IngredientClicked();
    };
    isRV ? offer.Take(this, choose) : choose();
}

}  // namespace game
