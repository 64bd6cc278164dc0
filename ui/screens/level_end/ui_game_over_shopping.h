#pragma once

#include "ui/screens/level_end/mode_end_popup.h"

namespace game {

/// Ends a shopping level, and pays its followers and likes whatever went into the cart.
class UI_GameOverShopping : public ModeEndPopup {
public:
    static void Describe(engine::Schema<UI_GameOverShopping>& schema);

    /// Acts when an advertisement has come or gone, or if forced.
    void UpdateBtnStates(bool force);

    using UI_Popup::Close;
    /// Takes the camera back to the kitchen.
    void Close(engine::Action onComplete) override;

private:
    void OnElementShown() override;
    void OnFrame() override { UpdateBtnStates(false); }
    void OnDisabled() override;
    std::string DoublingName() const override { return "coinsx2_Shopping"; }
    void PayReward() override;

    engine::Ref<engine::Label> followers;
    engine::Ref<engine::Label> likes;
    bool canRV = false;
    bool hasShownImpression = false;
};

}  // namespace game
