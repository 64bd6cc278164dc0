/*
 * Lists the tuning fields for the data schema and works out the timing of a camera move.
 * GetCamSetting prefers a pose's own entry in camSettings and otherwise builds one from the
 * general default, so callers get a setting for any pose.
 */
#include "core/game/settings/game_settings.h"

#include "core/framework/utilities/list_extension.h"
#include "engine/assets/describe.h"

namespace game {

void GameSettings::InGameSettings::CameraSetting::Describe(engine::Schema<CameraSetting>& schema) {
    schema.Field("camPos", &CameraSetting::camPos);
    schema.Field("transitionDuration", &CameraSetting::transitionDuration);
    schema.Field("delayBeforeTransition", &CameraSetting::delayBeforeTransition);
}

void GameSettings::InGameSettings::Describe(engine::Schema<InGameSettings>& schema) {
    schema.Field("bowlRoationAmount", &InGameSettings::bowlRoationAmount);
    schema.Field("inputOffset", &InGameSettings::inputOffset);
    schema.Field("delayBeforeUI", &InGameSettings::delayBeforeUI);
    schema.Field("delayBeforeWinUI", &InGameSettings::delayBeforeWinUI);
    schema.Field("defaultTransitionDuration", &InGameSettings::defaultTransitionDuration);
    schema.Field("camSettings", &InGameSettings::camSettings);
    schema.Field("gravityMultiplier", &InGameSettings::gravityMultiplier);
    schema.Field("bowlRotationSpeed", &InGameSettings::bowlRotationSpeed);
    schema.Field("grateSpeed", &InGameSettings::grateSpeed);
}

void GameSettings::CameraFocusSettings::Describe(engine::Schema<CameraFocusSettings>& schema) {
    schema.Field("cameraMinOrtho", &CameraFocusSettings::cameraMinOrtho);
    schema.Field("cameraMaxOrtho", &CameraFocusSettings::cameraMaxOrtho);
    schema.Field("cameraDampX", &CameraFocusSettings::cameraDampX);
    schema.Field("cameraDampY", &CameraFocusSettings::cameraDampY);
    schema.Field("cameraDampOrtho", &CameraFocusSettings::cameraDampOrtho);
    schema.Field("cameraMoveEase", &CameraFocusSettings::cameraMoveEase);
}

void GameSettings::SavedSettings::Describe(engine::Schema<SavedSettings>& schema) {
    schema.Field("ingame", &SavedSettings::ingame);
    schema.Field("player", &SavedSettings::player);
    schema.Field("cameraFocus", &SavedSettings::cameraFocus);
    schema.Field("sound", &SavedSettings::sound);
}

// The same four names as in SavedSettings, so a new section has to be added to both. The player
// and sound sections describe no fields of their own.
void GameSettings::Describe(engine::Schema<GameSettings>& schema) {
    schema.Field("ingame", &GameSettings::ingame);
    schema.Field("player", &GameSettings::player);
    schema.Field("cameraFocus", &GameSettings::cameraFocus);
    schema.Field("sound", &GameSettings::sound);
}

// Returned by value, as the fallback exists only within this call.
GameSettings::InGameSettings::CameraSetting GameSettings::InGameSettings::GetCamSetting(CameraPositions camPos) const {
    const CameraSetting* own =
        ListExtension::Find(camSettings, [camPos](const CameraSetting& setting) { return setting.camPos == camPos; });
    // The duration is set here because CameraSetting's own default is 2 seconds, not the general
    // one. With defaultTransitionDuration at 1.5 and no entry for Mix, the result is Mix, 1.5 and
    // a delay of 0.
    return own ? *own : CameraSetting{.camPos = camPos, .transitionDuration = defaultTransitionDuration};
}

}  // namespace game
