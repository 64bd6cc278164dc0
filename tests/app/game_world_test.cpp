/*
 * Steps a game world whose preferences cannot be saved, and counts how often it complains.
 */
#include "app/game_world.h"

#include <gmock/gmock.h>

#include "engine/device/preferences.h"
#include "tests/support/temporary_folder.h"

TEST(GameWorld, SavesThatFailInMidGameAreMentionedOnce) {
    const TemporaryFolder saves;
    // This makes a folder of the name preferences.json.new, which gets in the way of a file of
    // that name.
    saves.Write("preferences.json.new/in the way", "");
    std::vector<std::string> reasons;
    {
        game::GameWorld world({
            .dataFolder = saves.Path(),
            .onCannotSave = [&reasons](const std::string& reason) { reasons.push_back(reason); },
        });
        for (const int coins : {1, 2}) {
            engine::preferences::SetInt("coins", coins);
            world.Step();
        }
    }
    // Two changes were stepped, yet one reason is expected.
    EXPECT_THAT(reasons, testing::ElementsAre(testing::HasSubstr("preferences.json")));
}
