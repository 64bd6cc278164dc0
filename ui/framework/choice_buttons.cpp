/*
 * Clones a button for each choice and connects its click. A plain choice runs directly, while a
 * rewarded one goes through its offer and is remembered for Refresh.
 */
#include "ui/framework/choice_buttons.h"

#include "engine/gui/picture.h"
#include "sdk/sdk.h"

namespace game {

engine::Button& ChoiceButtons::Add(const engine::Button& btnTemplate, engine::Action choose) {
    engine::Button& button = *buttons.Add(btnTemplate);
    button.onClick.Subscribe(std::move(choose));
    return button;
}

engine::Button& ChoiceButtons::Add(const engine::Button& btnTemplate, std::shared_ptr<engine::Sprite> icon,
                                   std::optional<RewardedOffer> offer, engine::Action choose) {
    engine::Button& button = *buttons.Add(btnTemplate);
    button.object().Child(0).GetComponent<engine::Picture>()->SetSprite(std::move(icon));
    // Set either way, so the badge does not depend on how the template was left.
    if (button.object().ChildCount() > 1) button.object().Child(1).SetActive(offer.has_value());

    if (offer) {
        button.SetInteractable(sdk::CanShowRewarded());
        // The button itself is the owner: if the list is cleared while the advertisement runs,
        // `choose` is no longer called.
        button.onClick.Subscribe(
            [offer, choose, owner = rewarded.emplace_back(button)] { offer->Take(owner, choose); });
    } else {
        button.onClick.Subscribe(std::move(choose));
    }
    return button;
}

void ChoiceButtons::Clear() {
    buttons.Clear();
    // Cleared along with the buttons, since Refresh dereferences each entry without a check.
    rewarded.clear();
}

void ChoiceButtons::Refresh() const {
    for (const engine::Ref<engine::Button>& button : rewarded) button->SetInteractable(sdk::CanShowRewarded());
}

}  // namespace game
