#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Label;
class Picture;
}  // namespace engine

namespace game {

/// A box of the luck game. It closes whenever it is shown.
class LuckMinigameElement : public engine::Component {
public:
    static void Describe(engine::Schema<LuckMinigameElement>& schema);

    /// It holds the ingredient, or without a name the coins.
    void SetupReward(int coinsValue, std::string ingredientName, engine::Action onUnlock,
                     std::function<bool()> canUnlock);
    void ClickedBtn();

private:
    void OnEnabled() override;
    void OnFrame() override;

    void PayCoins() const;
    void GiveIngredient() const;

    engine::Ref<engine::Picture> container;
    engine::Ref<engine::Picture> glow;
    engine::Ref<engine::Picture> unlocked;
    engine::Ref<engine::Label> unlockedText;
    engine::Ref<engine::Picture> coins;
    engine::Ref<engine::Label> coinsText;
    float glowRotationSpeed = 180;  ///< Degrees per second.

    int coinReward = 200;
    std::string ingredientName;
    engine::Action onUnlock;
    std::function<bool()> canUnlock;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Animator> anim;

    float glowAppearDuration = 1;  ///< Nothing reads it.
};

}  // namespace game
