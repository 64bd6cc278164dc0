#pragma once

#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "sdk/sdk.h"

namespace game {

/// Keeps the button on its object usable only while a rewarded advertisement can be shown.
class RVButton : public engine::Component {
public:
    static void Describe(engine::Schema<RVButton>& schema) {
        schema.Field("skipButton", &RVButton::skipButton);
        schema.Field("updateRate", &RVButton::updateRate);
        schema.Field("shouldCheck", &RVButton::shouldCheck);
    }

private:
    void OnEnabled() override { ShowSkipButton(true); }
    void OnDisabled() override { ShowSkipButton(false); }
    void OnFrame() override { object().GetComponent<engine::Button>()->SetInteractable(sdk::CanShowRewarded()); }

    void ShowSkipButton(bool isShown) const {
        if (skipButton) skipButton->SetActive(isShown);
    }

    engine::Ref<engine::Object> skipButton;  ///< Shown for as long as this is.

    // Nothing reads these: the button is checked in every frame.
    float updateRate = 2;
    bool shouldCheck = false;
};

}  // namespace game
