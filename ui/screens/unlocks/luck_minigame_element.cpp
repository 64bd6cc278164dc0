/*
 * Runs one box of the game. The owner hands it a reward and two callbacks, enabling it restores
 * the closed look, and a press asks the owner's gate before it opens anything. A press that passes
 * is reported to the owner first, then the button is disabled and the reward is paid, so a box
 * pays once until it is enabled again.
 */
#include "ui/screens/unlocks/luck_minigame_element.h"

#include <fmt/format.h>

#include "core/game/audio/sound_manager.h"
#include "core/game/player/player_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/scene/time.h"
#include "ui/framework/screen_helpers.h"

namespace game {
namespace {

// The fold over the comma calls SetActive for each argument in turn, so one call can mix pictures
// and labels.
void SetShown(bool isShown, const auto&... parts) {
    (parts->object().SetActive(isShown), ...);
}

}  // namespace

void LuckMinigameElement::Describe(engine::Schema<LuckMinigameElement>& schema) {
    schema.Field("container", &LuckMinigameElement::container);
    schema.Field("glow", &LuckMinigameElement::glow);
    schema.Field("unlocked", &LuckMinigameElement::unlocked);
    schema.Field("unlockedText", &LuckMinigameElement::unlockedText);
    schema.Field("coins", &LuckMinigameElement::coins);
    schema.Field("coinsText", &LuckMinigameElement::coinsText);
    schema.Field("glowRotationSpeed", &LuckMinigameElement::glowRotationSpeed);
}

void LuckMinigameElement::SetupReward(int coinsValue, std::string ingredientName, engine::Action onUnlock,
                                      std::function<bool()> canUnlock) {
    object().SetActive(true);
    coinReward = coinsValue;
    this->ingredientName = std::move(ingredientName);
    this->onUnlock = std::move(onUnlock);
    this->canUnlock = std::move(canUnlock);
    // Read from the field, because the parameter of the same name has been moved from by now.
    unlocked->SetSprite(IngredientIcon(this->ingredientName));
}

void LuckMinigameElement::OnEnabled() {
    anim = object().GetComponent<engine::Animator>();
    anim->Play("Reset");
    SetShown(true, container);
    SetShown(false, glow, unlocked, unlockedText, coins, coinsText);

    btn = object().GetComponent<engine::Button>();
    btn->SetInteractable(true);
    // OnEnabled can run many times on the same button, and a second listener would make one press
    // run ClickedBtn twice.
    SetOnlyListener(*btn, [this] { ClickedBtn(); });
}

void LuckMinigameElement::OnFrame() {
    // The angle comes from the clock rather than from a running sum, so frame rate does not affect
    // the speed: at 180 degrees per second, half a second turns it by 90.
    const auto degrees = static_cast<float>(engine::time::Now() * glowRotationSpeed);
    glow->transform().SetLocalRotation(engine::FromEuler({0, 0, degrees}));
}

void LuckMinigameElement::ClickedBtn() {
    // `canUnlock` is empty until SetupReward has run, and a press then does nothing.
    if (!canUnlock || !canUnlock()) return;

    SoundManager::PlaySound(SoundNames::Pop);
    onUnlock();
    btn->SetInteractable(false);
    SetShown(true, glow);
    glow->transform().SetLocalScale({});
    ingredientName.empty() ? PayCoins() : GiveIngredient();
}

void LuckMinigameElement::PayCoins() const {
    anim->Play("Coins");
    coinsText->SetText(fmt::format("x{}", coinReward));
    SetShown(true, coins, coinsText);
    // Paid into the saved currency at once, without waiting for the animation.
    PlayerData::SetCurrency(PlayerData::Currency() + coinReward);
}

void LuckMinigameElement::GiveIngredient() const {
    anim->Play("Unlock");
    SetShown(true, unlocked, unlockedText);
    PlayerData::UnlockIngredient(ingredientName);
    SoundManager::PlaySound(SoundNames::Collect);
}

}  // namespace game
