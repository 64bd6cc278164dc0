/*
 * Fills one place on the shelf and arms the brush when it is clicked. ShowProduct or ShowLock sets
 * the look once, after the button has been cloned; Clicked then hands the stored type, colour and
 * glitter to the current ApplyMakeup and has the parent UI_ApplyMakeUp hide its lists, which
 * leaves the face clear for painting.
 */
#include "beauty/brush/screens/apply_make_up_button_template.h"

#include "beauty/brush/screens/ui_apply_make_up.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/picture.h"
#include "engine/render/sprite.h"

namespace game {

void ApplyMakeUpButtonTemplate::Describe(engine::Schema<ApplyMakeUpButtonTemplate>& schema) {
    schema.Field("type", &ApplyMakeUpButtonTemplate::type);
    schema.Field("icon", &ApplyMakeUpButtonTemplate::icon);
    schema.Field("containerIcon", &ApplyMakeUpButtonTemplate::containerIcon);
    schema.Field("glitterIcon", &ApplyMakeUpButtonTemplate::glitterIcon);
    schema.Field("unlocked", &ApplyMakeUpButtonTemplate::unlocked);
    schema.Field("color", &ApplyMakeUpButtonTemplate::color);
    schema.Field("glitter", &ApplyMakeUpButtonTemplate::glitter);
    schema.Field("selected", &ApplyMakeUpButtonTemplate::selected);
    schema.Operation("Clicked", &ApplyMakeUpButtonTemplate::Clicked);
}

void ApplyMakeUpButtonTemplate::ShowProduct(const engine::Color& productColor, bool glitters,
                                            std::shared_ptr<engine::Sprite> container) {
    // The stored colour is opaque too, so the icon and the armed brush agree.
    color = productColor.WithAlpha(1);
    glitter = glitters;
    icon->SetColor(color);
    containerIcon->SetSprite(std::move(container));
    // A face mask only goes without the icon; the glitter flag keeps the product's value, and
    // Clicked passes it on.
    glitterIcon->SetActive(glitter && type != ApplyMakeup::BrushType::faceMask);
    unlocked->SetActive(false);
}

// ShowProduct does not bring back what this hides or make the button clickable again, so a locked
// place has to be replaced by a fresh clone to show a product.
void ApplyMakeUpButtonTemplate::ShowLock() {
    icon->object().SetActive(false);
    containerIcon->object().SetActive(false);
    unlocked->SetActive(true);
    object().GetComponent<engine::Button>()->SetInteractable(false);
}

void ApplyMakeUpButtonTemplate::Clicked() {
    // An empty shelf clicks the hidden template itself, whose look every later button would inherit.
    if (object().IsActive()) object().GetComponent<engine::Picture>()->SetSprite(selected);
    ApplyMakeup& brush = *ApplyMakeup::Current();
    // The brush takes its type by name, so the names of the enumerators are part of the contract
    // with SetBrushType.
    brush.SetBrushType(std::string(engine::EnumName(type)), color, glitter);
    // Comes after the type and colour are set, so the brush is not made ready with the previous
    // product.
    brush.SetDrawReady(true);
    object().GetComponentInParents<UI_ApplyMakeUp>()->ToogleUI(false);
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

}  // namespace game
