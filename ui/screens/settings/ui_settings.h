/*
 * Declares a popup whose showing and disabling form a pair: the first stops time and mutes looping
 * sounds, the second undoes both.
 */
#pragma once

#include "ui/framework/ui_element_base.h"

namespace engine {
class Button;
}

namespace game {

class ToggleButton;

/// The settings, and the pause menu too: time stands still while it is shown.
class UI_Settings : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_Settings>& schema);

    void ClickedSelecAvatar();
    void ClickedMoreApps();
    void ClickedPrivacyPolicy();
    void ClickedTermsOfUse();
    void ClickedPrivacySettings();

private:
    void OnElementShown() override;
    void OnDisabled() override;

    // Both switches are reached through the onClick of their toggle, set at each showing, and so
    // are not operations in the schema.
    void SwitchSound();
    void SwitchVibration();

    engine::Ref<ToggleButton> soundToggle;
    engine::Ref<ToggleButton> hapticToggle;
    engine::Ref<engine::Object> selectAvatar;
    engine::Ref<engine::Button> btnTermsOfUse;
    engine::Ref<engine::Button> btnPrivacyPolicy;
    engine::Ref<engine::Button> btnPrivacySettings;
};

}  // namespace game
