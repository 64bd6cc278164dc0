/*
 * Turns a kind of feedback into a length of vibration and plays it if nothing forbids it.
 */
#include "core/game/haptics/haptic_feedback.h"

#include "core/game/catalogue/level_assets.h"
#include "core/game/haptics/device_vibrator.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"

namespace game::HapticFeedback {
namespace {

int Milliseconds(UIFeedbackType type) {
    switch (type) {
        case UIFeedbackType::Selection: return 150;
        case UIFeedbackType::ImpactLight: return 25;
        case UIFeedbackType::ImpactMedium: return 50;
        case UIFeedbackType::Success: return 300;
        case UIFeedbackType::Warning: return 200;
        case UIFeedbackType::Error: return 400;
        // A heavy impact shares the default, so a kind added to the enum without a case here
        // vibrates for 100 ms.
        case UIFeedbackType::ImpactHeavy:
        default: return 100;
    }
}

}  // namespace

void Generate(UIFeedbackType type) {
    // None has to be stopped here, because Milliseconds would give it the default length.
    if (type == UIFeedbackType::None || !PlayerData::VibrateEnabled()) return;
    if (GameManager::IsShowingInterstitial() || LevelAssets::CurrentFunnel().disableHapticsOnGP) return;
    DeviceVibrator::Vibrate(Milliseconds(type));
}

}  // namespace game::HapticFeedback
