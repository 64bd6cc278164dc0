/*
 * Shows the settings over a stopped game and saves each switch as soon as it is pressed.
 * OnElementShown chooses the buttons that apply, sets the switches from the saved values and then
 * halts time and mutes looping sounds; OnDisabled undoes those last two steps. The remaining
 * clicks open a publisher's page or lead to the avatar choice.
 */
#include "ui/screens/settings/ui_settings.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_state.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/scene/time.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/widgets/toggle_button.h"

namespace game {

void UI_Settings::Describe(engine::Schema<UI_Settings>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("soundToggle", &UI_Settings::soundToggle);
    schema.Field("hapticToggle", &UI_Settings::hapticToggle);
    schema.Field("selectAvatar", &UI_Settings::selectAvatar);
    schema.Field("btnTermsOfUse", &UI_Settings::btnTermsOfUse);
    schema.Field("btnPrivacyPolicy", &UI_Settings::btnPrivacyPolicy);
    schema.Field("btnPrivacySettings", &UI_Settings::btnPrivacySettings);
    // Data binds to these strings, so a spelling has to stay for as long as data uses it.
    schema.Operation("ClickedSelecAvatar", &UI_Settings::ClickedSelecAvatar);
    schema.Operation("ClickedMoreApps", &UI_Settings::ClickedMoreApps);
    schema.Operation("ClickedPrivacyPolicy", &UI_Settings::ClickedPrivacyPolicy);
    schema.Operation("ClickedTermsOfUse", &UI_Settings::ClickedTermsOfUse);
    schema.Operation("ClickedPrivacySettings", &UI_Settings::ClickedPrivacySettings);

    // Data may bind these, to no effect: the switches act through their own actions.
    for (const char* name : {"ToggleSound", "ToggleMusic", "ToggleVibrate", "ClickedRateUs", "ClickedAppsLikeThis",
                             "ClickedRestorePurchase"}) {
        schema.Operation(name, [](UI_Settings&) {});
    }
}

void UI_Settings::OnElementShown() {
    UI_Popup::OnElementShown();
    // Choosing an avatar closes the main panel, so it is not offered during play.
    selectAvatar->SetActive(!GameState::isPlaying());

    // The privacy settings page stands in for the other two: either its button shows, or those for
    // the terms and the policy do.
    const bool offersPrivacySettings = sdk::PublisherPages().OffersPrivacySettings();
    btnPrivacySettings->object().SetActive(offersPrivacySettings);
    btnTermsOfUse->object().SetActive(!offersPrivacySettings);
    btnPrivacyPolicy->object().SetActive(!offersPrivacySettings);

    soundToggle->SetToggle(PlayerData::SoundEnabled());
    soundToggle->onClick = [this] { SwitchSound(); };
    hapticToggle->object().SetActive(!LevelAssets::CurrentFunnel().disableHapticsOnGP);
    hapticToggle->SetToggle(PlayerData::VibrateEnabled());
    hapticToggle->onClick = [this] { SwitchVibration(); };

    engine::time::SetScale(0);
    SoundManager::SetMuteLoopingSounds(true);
}

// Tied to being disabled and not to a certain button, so the game does not depend on how the popup
// was left. Time goes back to 1, whatever the scale was before.
void UI_Settings::OnDisabled() {
    SoundManager::SetMuteLoopingSounds(false);
    engine::time::SetScale(1);
}

void UI_Settings::SwitchSound() {
    // The new state comes from sound alone and is given to music as well, so the two end up equal:
    // sound on with music off becomes both off.
    const bool isOn = !PlayerData::SoundEnabled();
    PlayerData::SetSoundEnabled(isOn);
    PlayerData::SetMusicEnabled(isOn);
    if (isOn) {
        // Needs at least one entry in musicData, as at(0) throws on an empty list.
        SoundManager::PlayMusic(SoundManager::Instance()->musicData.at(0).clipName);
    } else {
        SoundManager::StopMusic();
    }
    soundToggle->SetToggle(isOn);
}

void UI_Settings::SwitchVibration() {
    PlayerData::SetVibrateEnabled(!PlayerData::VibrateEnabled());
    hapticToggle->SetToggle(PlayerData::VibrateEnabled());
}

void UI_Settings::ClickedSelecAvatar() {
    SoundManager::PlaySound(SoundNames::Pop);
    // The panels are exchanged in the callback of Close, which captures nothing and so does not
    // rely on this popup.
    Close([] {
        CanvasController::Instance()->ClosePanel(Panels::Main);
        CanvasController::Instance()->Open(Panels::AvatarSelect);
    });
}

void UI_Settings::ClickedMoreApps() {
    sdk::PublisherPages().Show(sdk::Page::MoreApps);
}

void UI_Settings::ClickedPrivacyPolicy() {
    sdk::PublisherPages().Show(sdk::Page::PrivacyPolicy);
}

void UI_Settings::ClickedTermsOfUse() {
    sdk::PublisherPages().Show(sdk::Page::TermsOfUse);
}

void UI_Settings::ClickedPrivacySettings() {
    sdk::PublisherPages().Show(sdk::Page::PrivacySettings);
}

}  // namespace game
