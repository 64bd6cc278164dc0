#pragma once

#include <string>

#include "ui/framework/rewarded_offer.h"
#include "ui/framework/ui_element_base.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// What the ends of shopping and customer service share: an offer to double the reward, and the two ways out.
class ModeEndPopup : public UI_Popup {
public:
    static void Describe(engine::Schema<ModeEndPopup>& schema);

    void ClickedNextLevel();
    virtual void ClickedRetry();
    void ClickedRV();

protected:
    void OnElementShown() override;

    /// How the reports name the offer.
    virtual std::string DoublingName() const = 0;
    /// Once at the showing, and once more for the offer.
    virtual void PayReward() = 0;

    RewardedOffer DoublingOffer() const;

    engine::Ref<engine::Button> x2MoneyRVBtn;
    engine::Ref<engine::Button> x2MoneyNoThx;
    engine::Ref<engine::Button> nextBtnNoRvs;

private:
    void Leave(std::string missionStartedType, engine::Action next);
};

}  // namespace game
