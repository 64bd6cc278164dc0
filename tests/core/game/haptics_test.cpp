#include "core/game/catalogue/level_assets.h"
#include "core/game/haptics/haptic_animation_event.h"
#include "core/game/haptics/haptic_feedback.h"
#include "core/game/player/player_data.h"
#include "engine/scene/time.h"
#include "sdk/sdk.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

using HapticsTest = WorldTest;

TEST_F(HapticsTest, ThePlayerAndTheFunnelCanEachSwitchVibrationOff) {
    HapticFeedback::Generate(UIFeedbackType::None);
    PlayerData::SetVibrateEnabled(false);
    HapticFeedback::Generate(UIFeedbackType::Success);
    PlayerData::SetVibrateEnabled(true);
    LevelAssets::CurrentFunnel().disableHapticsOnGP = true;
    HapticFeedback::Generate(UIFeedbackType::Success);
    EXPECT_EQ(Logged("Vibrate"), 0);

    LevelAssets::CurrentFunnel().disableHapticsOnGP = false;
    HapticFeedback::Generate(UIFeedbackType::Success);
    EXPECT_EQ(Logged("Vibrate 300 ms"), 1);
}

// A notice vibrates only when nothing else holds the player. An advertisement keeps it silent to its end, even for
// an animation switched off and on again meanwhile; time standing still does too.
TEST_F(HapticsTest, ANotificationWaitsForTheAdvertisementToEnd) {
    const Ref<HapticAnimationEvent> events =
        Spawn(R"({"components": {"HapticAnimationEvent": {}}})")->GetComponent<HapticAnimationEvent>();
    sdk::Ads().onPauseGame.Raise(true);
    events->object().SetActive(false);
    events->object().SetActive(true);
    events->Notification();
    EXPECT_EQ(Logged("Vibrate"), 0);

    sdk::Ads().onPauseGame.Raise(false);
    engine::time::SetScale(0);
    events->Notification();
    EXPECT_EQ(Logged("Vibrate"), 0);
    events->MediumHaptic();
    EXPECT_EQ(Logged("Vibrate 50 ms"), 1);

    engine::time::SetScale(1);
    events->Notification();
    EXPECT_EQ(Logged("Vibrate 50 ms"), 2);
}
