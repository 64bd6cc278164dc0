#include "core/game/catalogue/level_assets.h"
#include "core/game/haptics/haptic_feedback.h"
#include "core/game/player/player_data.h"
#include "tests/support/world_test.h"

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
