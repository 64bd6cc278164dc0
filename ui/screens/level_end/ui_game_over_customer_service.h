#pragma once

#include "ui/screens/level_end/mode_end_popup.h"

namespace game {

/// Ends a customer-service level. The tickets have paid their followers and likes; a win pays their coins.
class UI_GameOverCustomerService : public ModeEndPopup {
public:
    static void Describe(engine::Schema<UI_GameOverCustomerService>& schema);

    /// From the ticket that was failed.
    void ClickedRetry() override;
    void UpdateBtnStates();

private:
    void OnElementShown() override;
    void OnFrame() override { UpdateBtnStates(); }
    std::string DoublingName() const override { return "coinsx2_CustomerService"; }
    void PayReward() override;

    void RetryFailedTicket();

    engine::Ref<engine::Object> winGroup;
    engine::Ref<engine::Object> failGroup;
    engine::Ref<engine::Label> currencyText;
    engine::Ref<engine::Label> likesText;
    engine::Ref<engine::Label> followersText;
    bool impressionShown = false;
};

}  // namespace game
